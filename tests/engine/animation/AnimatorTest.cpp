#include "engine/animation/Animator.h"
#include "engine/animation/LegacyAnimation.h"
#include "tests/support/EngineTest.h"

namespace tests {
namespace {

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

/// Has a field of each shape, and writes down the events it hears.
class Probe : public Component {
public:
    float amount = 0.25f;
    int count = 0;
    Color tint;
    Vec2 size{0};
    std::string label = "rest";
    std::vector<std::string> heard;

    static void Describe(Fields<Probe>& fields) {
        fields.Add("amount", &Probe::amount);
        fields.Add("count", &Probe::count);
        fields.Add("tint", &Probe::tint);
        fields.Add("size", &Probe::size);
        fields.Add("label", &Probe::label);
        fields.Operation("Hear", &Probe::Hear);
        fields.Operation("Vanish", &Probe::Vanish);
    }

    void Hear(const std::string& word) { heard.push_back(word); }
    void Vanish() { DestroyImmediate(Object()); }
};

class Counting : public StateBehaviour {
public:
    void OnStateEnter(Animator& animator, const AnimatorStateInfo& state) override {
        Say(animator, Format("enter {0} {1}", std::string(state.name), ++m_visits));
    }
    void OnStateUpdate(Animator& animator, const AnimatorStateInfo&) override {
        ++animator.GetComponent<Probe>()->count;
    }
    void OnStateExit(Animator& animator, const AnimatorStateInfo&) override { Say(animator, "exit"); }

private:
    static void Say(Animator& animator, const std::string& word) { animator.GetComponent<Probe>()->Hear(word); }

    int m_visits = 0;
};

class AnimatorTest : public EngineTest {
protected:
    void OnLaunch() override {
        ComponentRegistry::Instance().Add<Probe>();
        Assets::RegisterType<Counting>();
        WriteAsset("Slide.json", R"({"keys": [{"at": 0, "pose": {"Box:position": [0, 0, 0]}},
                                              {"at": 1, "ease": "Linear", "pose": {"Box:position": [1, 0, 0]}}]})");
        WriteAsset("Far.json", R"({"loop": true, "pose": {"Box:position": [10, 0, 0]}})");
    }

    void BuildWith(const std::string& components) {
        SceneObject& object = Build(R"({"components": {"Probe": {}, )" + components + R"(},
                                        "children": [{"name": "Box"}, {"name": "LeftArm"}, {"name": "RightArm"}]})");
        m_animator = object.GetComponent<Animator>();
        m_probe = object.GetComponent<Probe>();
        m_box = object.FindChild("Box");
    }

    void Animate(const std::string& controller) { BuildWith(R"("Animator": {"controller": )" + controller + "}"); }
    void PlayClip(const std::string& clip) { Animate(R"({"start": "A", "states": {"A": {"clip": )" + clip + "}}}"); }

    std::string StateAfter(float seconds) {
        RunFor(seconds);
        return std::string(m_animator->CurrentState().name);
    }
    float X() const { return m_box->LocalPosition().x; }

    Ref<Animator> m_animator;
    Ref<Probe> m_probe;
    Ref<SceneObject> m_box;
};

constexpr float kFrame = 1.0f / 48;

TEST_F(AnimatorTest, AnimatesDescribedFieldsOfEveryShapeAndRestoresThem) {
    Animate(R"({"start": "A", "states": {"Rest": {}, "A": {"clip": {"keys": [
        {"at": 0, "pose": {":Probe.amount": 0, ":Probe.count": 0, ":Probe.tint": "#000000", ":Probe.size": [0, 0],
                           ":Probe.label": "early", "Box:active": false}},
        {"at": 0.75, "pose": {":Probe.label": "late", "Box:active": true}},
        {"at": 1, "pose": {":Probe.amount": 1, ":Probe.count": 10, ":Probe.tint": "#FF0000", ":Probe.size": [2, 4]}}
    ]}}}})");
    RunFor(0.5f);
    EXPECT_NEAR(m_probe->amount, 0.5f, 0.01f);
    EXPECT_EQ(m_probe->count, 5);
    EXPECT_THAT(m_probe->tint.Rgba(), IsNear(Vec4(0.5f, 0, 0, 1), 0.01f));
    EXPECT_THAT(m_probe->size, IsNear(Vec2(1, 2), 0.01f));
    EXPECT_EQ(m_probe->label, "early");
    EXPECT_FALSE(m_box->IsActive());

    RunFor(0.5f);
    EXPECT_EQ(m_probe->label, "late");
    EXPECT_TRUE(m_box->IsActive());

    m_animator->Play("Rest");
    RunFrames(1);
    EXPECT_EQ(m_probe->amount, 0.25f);
    EXPECT_EQ(m_probe->label, "rest");
}

TEST_F(AnimatorTest, SymmetricClipRepeatsItsLayeredPoseOnTheOtherSide) {
    PlayClip(R"({"loop": true, "symmetric": true, "layers": ["Far"], "keys": [
        {"at": 0, "pose": {"LeftArm:position": [-1, 2, 3]}}, {"at": 0.5, "pose": {"LeftArm:position": [0, 0, 0]}}]})");
    RunFor(0.5f);
    EXPECT_THAT(m_probe->Object().FindChild("RightArm")->LocalPosition(), IsNear(Vec3(1, 2, 3), 0.01f));
    EXPECT_EQ(X(), 10);
}

TEST_F(AnimatorTest, LongFrameSendsEveryEventOnceAndInOrder) {
    PlayClip(R"({"loop": true, "events": [{"at": 0.7, "call": "Hear", "with": "b"},
                                          {"at": 0, "call": "Hear", "with": "a"}]})");
    m_animator->speed = 2.5f / kFrame;
    RunFrames(1);
    EXPECT_THAT(m_probe->heard, ElementsAre("a", "b", "a", "b", "a"));
    m_animator->speed = 0;
    RunFrames(3);
    EXPECT_EQ(m_probe->heard.size(), 5);
}

TEST_F(AnimatorTest, EventReachesTheNearestReceiverAboveAndMayDestroyIt) {
    const Ref<SceneObject> outer = Build(R"({"components": {"Probe": {}}, "children": [
        {"components": {"Probe": {}}, "children": [{"components": {"Animator": {"controller": {
            "start": "A", "states": {"A": {"clip": {"events": [
                {"at": 1, "call": "Vanish"}, {"at": 1, "call": "Hear", "with": "late"}]}}}}}}}]}]})");
    RunFor(1.1f);
    ASSERT_TRUE(outer);
    EXPECT_EQ(outer->ChildCount(), 0);
    EXPECT_THAT(outer->GetComponent<Probe>()->heard, IsEmpty());
}

TEST_F(AnimatorTest, TransitionsFollowTriggersBoolsFloatsAndExitTimes) {
    Animate(R"({"start": "Shut", "parameters": {"open": false, "heat": 0}, "states": {
        "Shut": {"transitions": [{"to": "Opening", "when": {"open": true}}]},
        "Opening": {"clip": "Slide", "next": "Open"},
        "Open": {"tag": "Opened", "transitions": [{"to": "Burnt", "trigger": "spark", "above": {"heat": 5}}]},
        "Burnt": {}}})");
    m_animator->SetTrigger("spark");
    EXPECT_EQ(StateAfter(0.1f), "Shut");
    m_animator->SetBool("open", true);
    EXPECT_EQ(StateAfter(0.9f), "Opening");
    EXPECT_EQ(StateAfter(0.2f), "Open");
    EXPECT_TRUE(m_animator->CurrentState().IsTag("Opened"));
    m_animator->SetFloat("heat", 6);
    EXPECT_EQ(StateAfter(kFrame), "Burnt");
}

TEST_F(AnimatorTest, LastTriggerOfAFrameWinsAndAnIgnoredOneIsGone) {
    Animate(R"({"start": "A", "states": {"A": {"trigger": "a"}, "B": {"trigger": "b", "ignores": ["c"]},
                                         "C": {"trigger": "c"}}})");
    m_animator->SetTrigger("c");
    m_animator->SetTrigger("b");
    EXPECT_EQ(StateAfter(kFrame), "B");
    m_animator->SetTrigger("c");
    EXPECT_EQ(StateAfter(kFrame), "B");
    m_animator->SetTrigger("a");
    EXPECT_EQ(StateAfter(0.1f), "A");
}

TEST_F(AnimatorTest, InterruptedCrossFadeNeverJumps) {
    Animate(R"({"start": "Near", "fade": 0.5, "states": {"Near": {}, "Far": {"clip": "Far"}}})");
    RunFrames(1);
    m_animator->Play("Far");
    RunFor(0.25f);
    EXPECT_NEAR(X(), 5, 0.1f);
    m_animator->Play("Near");
    RunFrames(1);
    EXPECT_NEAR(X(), 5, 0.2f);
    RunFor(0.5f);
    EXPECT_EQ(X(), 0);
}

TEST_F(AnimatorTest, BlendFollowsItsFloatAndHoldsAtTheEnds) {
    Animate(R"({"start": "A", "parameters": {"v": 0}, "states": {"A": {"blendBy": "v", "blend": [
        [0, {"pose": {"Box:position": [2, 0, 0]}}], [1, "Far"], [3, {}]]}}})");
    for (const auto& [value, x] : {std::pair{-1.0f, 2.0f}, {0.5f, 6.0f}, {2.0f, 5.0f}, {9.0f, 0.0f}}) {
        m_animator->SetFloat("v", value);
        RunFrames(1);
        EXPECT_FLOAT_EQ(X(), x) << value;
    }
}

TEST_F(AnimatorTest, LockedOverlayPlaysOutWhileTheStateBeneathChanges) {
    Animate(R"({"start": "Near", "states": {"Near": {}, "Far": {"trigger": "far", "clip": "Far"},
        "Nudge": {"overlay": true, "locked": true, "clip": {"extends": "Slide", "additive": true}}}})");
    m_animator->Play("Nudge");
    m_animator->SetTrigger("far");
    EXPECT_EQ(StateAfter(0.5f), "Nudge");
    EXPECT_NEAR(X(), 10.5f, 0.01f);
    EXPECT_EQ(StateAfter(0.6f), "Far");
    EXPECT_EQ(X(), 10);
}

TEST_F(AnimatorTest, OnlyRealTimePlaysAtTimeScaleZero) {
    PlayClip(R"("Slide")");
    Time::SetScale(0);
    RunFor(0.5f);
    EXPECT_EQ(X(), 0);
    m_animator->timeBase = TimeBase::Real;
    RunFor(0.5f);
    EXPECT_NEAR(X(), 0.5f, 0.01f);
}

TEST_F(AnimatorTest, RootMotionCarriesTheObjectAcrossLoopsOnlyWhenApplied) {
    PlayClip(R"({"loop": true, "rootMotion": [[0, 0], [1, [0, 0, 2]]]})");
    m_animator->Object().SetEulerAngles({0, 90, 0});
    RunFor(0.5f);
    m_animator->applyRootMotion = true;
    RunFor(1.5f);
    EXPECT_THAT(m_animator->Object().Position(), IsNear(Vec3(3, 0, 0), 0.01f));
}

TEST_F(AnimatorTest, HidingRestartsTheMachineAndDisablingDoesNot) {
    Animate(R"({"start": "A", "states": {"A": {}, "B": {"trigger": "b"}, "C": {}}})");
    m_animator->Play("C");
    m_animator->SetEnabled(false);
    m_animator->SetEnabled(true);
    EXPECT_EQ(StateAfter(kFrame), "C");
    m_animator->Object().SetActive(false);
    m_animator->SetTrigger("b");
    EXPECT_EQ(StateAfter(kFrame), "A");
    m_animator->Object().SetActive(true);
    EXPECT_EQ(StateAfter(kFrame), "B");
}

TEST_F(AnimatorTest, EachAnimatorHasBehavioursOfItsOwn) {
    WriteAsset("Shared.json", R"({"start": "A", "states": {"A": {"behaviours": [{"type": "Counting"}]}, "B": {}}})");
    for (int animator = 0; animator < 2; ++animator) {
        Animate(R"("Shared")");
        RunFrames(4);
        m_animator->Play("B");
        RunFrames(2);
        EXPECT_THAT(m_probe->heard, ElementsAre("enter A 1", "exit"));
        EXPECT_EQ(m_probe->count, 3);
    }
}

TEST_F(AnimatorTest, UnknownNamesWarnAndChangeNothing) {
    PlayClip(R"("Slide")");
    m_animator->Play("Nope");
    m_animator->SetTrigger("Nope");
    m_animator->SetFloat("Nope", 1);
    EXPECT_EQ(StateAfter(kFrame), "A");
    EXPECT_EQ(CountLogged("\"Nope\""), 3);
}

TEST_F(AnimatorTest, FaultyFilesNameTheFault) {
    const std::pair<std::string, std::string> cases[] = {
        {R"({"next": "Gone"})", "no such state: \"Gone\""},
        {R"({"blendBy": "gone"})", "no such parameter: \"gone\""},
        {R"({"clip": {"length": 0}})", "length"},
        {R"({"clip": {"keys": [{"at": 2}]}})", "between 0 and 1"},
        {R"({"clip": {"pose": {"Box:wobble": 1}}})", "Box:wobble"},
        {R"({"clip": {"pose": {"Box:scale": "big"}}})", "Box:scale"},
    };
    for (const auto& fault : cases) {
        EXPECT_THAT([&] { Animate(R"({"start": "A", "states": {"A": )" + fault.first + "}}"); },
                    ThrowsMessage<AssetError>(HasSubstr(fault.second)));
    }
    PlayClip(R"({"pose": {"Ghost:scale": 2}})");
    RunFrames(3);
    EXPECT_EQ(TakeErrors(), 1);
    EXPECT_EQ(CountLogged("\"Ghost\""), 1);
}

TEST_F(AnimatorTest, LegacyPlayerQueuesAndDoesNotRestartWhatPlays) {
    BuildWith(R"("LegacyAnimation": {"clips": {"Slide": "Slide", "Far": "Far"}})");
    const Ref<LegacyAnimation> player = m_probe->GetComponent<LegacyAnimation>();
    player->PlayQueued("Slide");
    player->PlayQueued("Far");
    RunFor(0.25f);
    player->CrossFade("Slide", 0.3f);
    RunFor(0.25f);
    EXPECT_NEAR(X(), 0.5f, 0.01f);
    RunFor(3);
    EXPECT_TRUE(player->IsPlaying("Far"));
    player->Stop();
    RunFrames(1);
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_EQ(X(), 10);
}

}  // namespace
}  // namespace tests
