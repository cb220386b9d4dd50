/*
 * Checks in which frame a routine goes on, and what ends it. Routines run on a host component that
 * is made anew at each launch, and note their steps together with the frame number. Frames last
 * 1/48 second, so a wait turns into an exact frame: half a second ends in frame 24.
 */
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

using testing::ElementsAre;

struct Host : Component {};

class RoutineTest : public tests::EngineTest {
protected:
    void OnLaunch() override { m_host = SceneObject::Create("Host").AddComponent<Host>(); }

    void Note(const std::string& step) { m_steps.push_back(Format("{0}@{1}", step, Time::FrameCount())); }

    // The parameters are taken by value because they then live in the coroutine itself. References
    // to the caller's temporaries would dangle after the first wait.
    template <class Awaitable>
    Routine NoteAfter(Awaitable wait, std::string step) {
        co_await wait;
        Note(step);
    }

    Routine Count(Action afterEach) {
        while (true) {
            Note("tick");
            // This may stop the routine or destroy its host. Unless it throws, the body still goes
            // on to the next wait, so the coroutine must stay alive until then.
            if (afterEach) afterEach();
            co_await NextFrame();
        }
    }

    Routine AwaitChild() {
        co_await m_host->StartRoutine(NoteAfter(Seconds(0.5f), "a child with a name too long to be stored in place"));
        Note("parent");
    }

    Ref<Host> m_host;
    std::vector<std::string> m_steps;
};

TEST_F(RoutineTest, EachKindOfWaitEndsWhenItShould) {
    Time::SetScale(0.5f);
    m_host->StartRoutine(NoteAfter(Seconds(1), "game"));
    m_host->StartRoutine(NoteAfter(RealSeconds(1), "real"));
    m_host->StartRoutine(NoteAfter(EndOfFrame(), "end"));
    m_host->StartRoutine(NoteAfter(Seconds(-1), "negative"));
    m_host->StartRoutine(NoteAfter(NextPhysicsStep(), "step"));
    m_host->StartRoutine(NoteAfter(Until([] { return Time::FrameCount() >= 5; }), "until"));
    m_host->StartRoutine(NoteAfter(While([] { return false; }), "at once"));
    RunFor(3);
    // At half speed one game second takes 96 frames, a real one 48. A physics step of 0.02 seconds
    // is first reached in frame 2, as each frame adds about 0.0104. A condition already met does
    // not wait at all, but a negative time still costs a frame.
    EXPECT_THAT(m_steps, ElementsAre("at once@0", "negative@1", "end@1", "step@2", "until@5", "real@48", "game@96"));
}

TEST_F(RoutineTest, AParentGoesOnInTheFrameItsChildEnds) {
    m_host->StartRoutine(AwaitChild());
    RunFor(1);
    EXPECT_THAT(m_steps, ElementsAre(testing::EndsWith("@24"), "parent@24"));
}

TEST_F(RoutineTest, SurvivesDisablingButNotDeactivation) {
    const RoutineHandle counting = m_host->StartRoutine(Count({}));
    m_host->SetEnabled(false);
    RunFrames(1);
    m_host->Object().SetActive(false);
    // An inactive host refuses the routine before its first step, so no extra tick is noted.
    EXPECT_FALSE(m_host->StartRoutine(Count({})).IsRunning());
    m_host->Object().SetActive(true);
    RunFrames(2);
    EXPECT_THAT(m_steps, ElementsAre("tick@0", "tick@1"));
    EXPECT_FALSE(counting.IsRunning());
}

TEST_F(RoutineTest, MayEndItselfInAnyWay) {
    const Action endings[] = {[this] { m_host->StopAllRoutines(); }, [this] { DestroyImmediate(m_host->Object()); },
                              [this] { DestroyImmediate(m_host); }, [] { throw std::runtime_error("boom"); }};
    int errors = 0;
    for (const Action& ending : endings) {
        // Gives each ending a fresh host and a frame count that begins at zero again.
        Relaunch();
        m_steps.clear();
        m_host->StartRoutine(Count([&] {
            if (Time::FrameCount() == 1) ending();
        }));
        RunFrames(3);
        EXPECT_THAT(m_steps, ElementsAre("tick@0", "tick@1"));
        errors += TakeErrors();
    }
    // Only the exception counts as an error. The other three are ordinary ways to end.
    EXPECT_EQ(errors, 1);
}

}  // namespace
}  // namespace engine
