/*
 * Checks how tweens move, pause, loop and end, using one box that is created at each launch.
 * Slides are linear, so the expected position at any time is simple arithmetic. Watched tweens
 * note their start, completion and kill, and the order of the notes shows which callbacks ran.
 * Time passes only through RunFrames and RunFor.
 */
#include "engine/tween/Tweens.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

using testing::ElementsAre;

class TweenTest : public tests::EngineTest {
protected:
    void OnLaunch() override { m_box = SceneObject::Create("Box"); }

    Action Note(std::string text) {
        return [this, text] { m_notes.push_back(text); };
    }
    Tween Watched(const Tween& tween) {
        return tween.OnStart(Note("start")).OnComplete(Note("complete")).OnKill(Note("kill"));
    }
    Tween Slide(float x, float seconds) { return Tweens::Move(*m_box, {x, 0, 0}, seconds).SetEase(Ease::Linear); }
    float X() const { return m_box->Position().x; }

    Ref<SceneObject> m_box;
    std::vector<std::string> m_notes;
};

TEST_F(TweenTest, StartsFromWhereTheTargetIsAfterItsDelayAndGoesOnWhileItIsInactive) {
    Watched(Slide(10, 1).SetDelay(1));
    m_box->SetPosition({2, 0, 0});
    m_box->SetActive(false);
    RunFor(1.5f);
    // The start is read after the delay, so the slide goes from 2 to 10 and is at 6 halfway. Had
    // it been read on creation, this would be 5.
    EXPECT_NEAR(X(), 6, 1e-3f);
    RunFor(0.5f);
    EXPECT_EQ(X(), 10);
    EXPECT_THAT(m_notes, ElementsAre("start", "complete"));
}

TEST_F(TweenTest, AtTimeScaleZeroOnlyUnscaledAndZeroLengthTweensRun) {
    Time::SetScale(0);
    Slide(10, 1);
    Watched(Tweens::Scale(*m_box, Vec3(2), 0));
    // A delayed call follows real time, so it comes although game time stands still.
    Tweens::DelayedCall(m_box, 0.5f, Note("unscaled"));
    RunFor(1);
    EXPECT_THAT(m_notes, ElementsAre("start", "complete", "unscaled"));
    EXPECT_EQ(X(), 0);
}

TEST_F(TweenTest, AShakeJoltsTheScaleBackAndForthVibratoTimesDyingAwayAndSettlesWhereItWas) {
    m_box->SetLocalScale(Vec3(2));
    Random::Stream() = RandomStream(7);
    // Looks at the number that seed 7 gives next, then seeds again. The same number must still
    // come after both shakes.
    const int next = Random::Range(0, 1 << 30);
    Random::Stream() = RandomStream(7);

    const auto shake = [this](float randomness) {
        Tweens::ShakeScale(*m_box, 0.4f, 0.5f, 10, randomness);
        std::vector<Vec3> offsets;
        // The shake lasts 0.5 seconds, or 24 frames. The rest of the 30 shows that the scale has
        // settled.
        for (int frame = 0; frame < 30; ++frame) {
            RunFrames(1);
            if (m_box->LocalScale() != Vec3(2)) offsets.push_back(m_box->LocalScale() - Vec3(2));
        }
        EXPECT_EQ(m_box->LocalScale(), Vec3(2));
        return offsets;
    };
    // Without randomness each jolt is the reverse of the one before.
    const std::vector<Vec3> straight = shake(0);
    ASSERT_FALSE(straight.empty());
    int turns = 0;
    float largest = 0;
    for (std::size_t frame = 1; frame < straight.size(); ++frame) {
        // Both offsets are compared with the first one, so the product is negative just where the
        // direction flips. Ten jolts have nine flips between them.
        if (glm::dot(straight[frame], straight[0]) * glm::dot(straight[frame - 1], straight[0]) < 0) ++turns;
        largest = std::max(largest, glm::length(straight[frame]));
    }
    EXPECT_EQ(turns, 9) << "ten jolts";
    EXPECT_LE(largest, 0.4f + 1e-4f);
    EXPECT_GT(largest, 0.3f);
    EXPECT_LT(glm::length(straight.back()), 0.1f) << "they die away";

    const std::vector<Vec3> wild = shake(90);
    ASSERT_FALSE(wild.empty());
    EXPECT_NE(std::abs(wild[0].x), std::abs(wild[0].y)) << "each axis on its own";
    EXPECT_TRUE(std::ranges::any_of(wild, [&](Vec3 offset) {
        // The cross product of two unit vectors is the sine of their angle. It is zero for a plain
        // reversal too, so only a real turn aside counts.
        return glm::length(glm::cross(glm::normalize(offset), glm::normalize(wild[0]))) > 0.1f;
    })) << "the jolts turn aside";

    EXPECT_EQ(Random::Range(0, 1 << 30), next) << "a shake draws nothing from the game's own sequence";
}

TEST_F(TweenTest, IsPausedAndKilledByTarget) {
    Watched(Slide(10, 1));
    RunFor(0.5f);
    Tweens::Pause(*m_box);
    RunFor(1);
    // A paused tween still belongs to its target.
    EXPECT_TRUE(Tweens::IsTweening(*m_box));
    Tweens::Kill(*m_box);
    RunFor(1);
    // Stopped halfway, the box stays at 5: a kill neither finishes the move nor takes it back, and
    // no completion is noted.
    EXPECT_NEAR(X(), 5, 1e-3f);
    EXPECT_THAT(m_notes, ElementsAre("start", "kill"));
}

TEST_F(TweenTest, EndsQuietlyWithItsTargetEvenFromInsideItsOwnCallback) {
    // The target dies during the tween's first update. Neither completion nor kill is reported,
    // the delayed call on the same target is dropped, and killing through the old handle must do
    // nothing.
    const Tween tween = Watched(Slide(10, 1)).OnUpdate([this] { DestroyImmediate(m_box); });
    Tweens::DelayedCall(m_box, 0.5f, Note("late"));
    RunFor(2);
    tween.Kill();
    EXPECT_THAT(m_notes, ElementsAre("start"));
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, AYoyoComesBackAndASequenceRepeatsItsCallbacks) {
    Slide(10, 0.5f).SetLoops(2, LoopType::Yoyo);
    RunFor(0.75f);
    // Each loop takes 0.5 seconds, so 0.75 is halfway back.
    EXPECT_NEAR(X(), 5, 1e-3f);
    RunFor(0.25f);
    EXPECT_EQ(X(), 0);

    Sequence(m_box)
        .Append(Slide(4, 0.5f))
        .AppendCallback(Note("there"))
        .AppendInterval(0.5f)
        .Append(Slide(0, 0.5f))
        .SetLoops(2);
    RunFor(1.25f);
    // One round lasts 1.5 seconds: there, a pause, and back. At 1.25 the way back from 4 to 0 is
    // half done.
    EXPECT_NEAR(X(), 2, 1e-3f);
    RunFor(5);
    EXPECT_THAT(m_notes, ElementsAre("there", "there"));
}

}  // namespace
}  // namespace engine
