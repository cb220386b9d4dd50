/*
 * Exercises the managers for timeouts, saving, pausing, reachability, the back key and routines,
 * mostly by registering listeners and then moving time, focus or input. Several tests put a
 * throwing listener first to show that later ones are still called, and then collect the logged
 * errors. The order of timeout calls is recorded as letters in one string.
 */
#include "engine/input/Input.h"
#include "sdk/foundation/framework/managers/GlobalEventsManager.h"
#include "sdk/foundation/framework/managers/InternetConnectionManager.h"
#include "sdk/foundation/framework/managers/PauseStateManager.h"
#include "sdk/foundation/framework/managers/RoutineManager.h"
#include "sdk/foundation/framework/managers/TimeoutManager.h"
#include "tests/support/SdkTest.h"

namespace {

using namespace ZandrelGames::Nubrel;
using engine::Application;
using testing::ElementsAre;

class ManagersTest : public tests::SdkTest {
protected:
    // The name is both the listener's identity and the letter it appends when called.
    void Listen(const char* name) {
        TimeoutManager::StartListeningForTimeout("Wait", name, [this, name] { m_called += name; });
    }

    static void Fail() { throw std::runtime_error("broken"); }

    std::string m_called;
};

// Counts before it waits, so the count is one ahead of the frames waited for. The pointer must
// stay valid until the routine is stopped.
engine::Routine CountFrames(int* frames) {
    while (true) {
        ++*frames;
        co_await engine::NextFrame();
    }
}

TEST_F(ManagersTest, ATimeOutCallsEachListenerOnceInRealTime) {
    // Kept in variables so that starting and stopping use the very same pointer; equal literals
    // need not share an address.
    const char *a = "a", *b = "b", *c = "c";
    // Scaled time stands still from here, so only a countdown in real time can finish.
    Time::SetScale(0);
    TimeoutManager::StartListeningForTimeout("Wait", this, &Fail);
    for (const char* name : {a, b, c, a}) Listen(name);
    TimeoutManager::StopListeningForTimeout("Wait", b);
    RunFor(9.9f);
    EXPECT_EQ(m_called, "");
    RunFor(0.2f);
    // "a" was registered twice but is called once, "b" was withdrawn, and the failing listener
    // cost one error without holding up the others.
    EXPECT_EQ(m_called, "ac");
    EXPECT_EQ(TakeErrors(), 1);

    Listen(b);
    EXPECT_EQ(m_called, "acb") << "a late listener is called at once";
}

// The countdowns end at 5 s and 8 s. At 5.1 s the first has called "a". The reset clears the
// timed-out mark, so "b" is not called at once, but it leaves the second countdown running:
// nothing at 7.8 s, then "b" by 8.1 s.
TEST_F(ManagersTest, ASecondCountdownRunsBesideTheFirst) {
    TimeoutManager::CreateContext("Wait", 5);
    RunFor(3);
    TimeoutManager::CreateContext("Wait", 5);
    Listen("a");
    RunFor(2.1f);
    EXPECT_EQ(m_called, "a");
    TimeoutManager::ResetTimeout("Wait");
    Listen("b");
    RunFor(2.7f);
    EXPECT_FALSE(TimeoutManager::HasTimedOut("Wait"));
    RunFor(0.3f);
    EXPECT_EQ(m_called, "ab");
}

TEST_F(ManagersTest, SaveIsRaisedOnEveryChangeOfPauseAndOnQuit) {
    int saves = 0;
    GlobalEventsManager::Save().Subscribe([&] {
        // Fails on the first save only, so exactly one error is expected over the three saves.
        if (saves == 0) Fail();
    });
    GlobalEventsManager::Save().Subscribe([&] { ++saves; });
    Application::SetFocused(false);
    EXPECT_TRUE(PauseStateManager::Paused());
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(TakeErrors(), 1);
    Application::SetFocused(true);
    EXPECT_EQ(saves, 2);
    // Relaunching quits the application first, which raises the third save.
    Relaunch();
    EXPECT_EQ(saves, 3);
}

TEST_F(ManagersTest, AnExternalGetterDecidesWhatCountsAsAPause) {
    PauseStateManager::Instance()->SetExternalPauseStateGetter([] { return false; });
    // An empty getter is refused and the earlier one stays in force, as the check after losing
    // focus shows.
    EXPECT_THROW(PauseStateManager::Instance()->SetExternalPauseStateGetter({}), std::invalid_argument);
    Application::SetFocused(false);
    EXPECT_FALSE(PauseStateManager::Paused());
}

TEST_F(ManagersTest, ReachabilityReportsEachChangeEvenPastAFailingListener) {
    using enum platform::NetworkReachability;
    std::vector<platform::NetworkReachability> heard;
    InternetConnectionManager::NetworkReachabilityChanged().Add([](auto) { Fail(); });
    InternetConnectionManager::NetworkReachabilityChanged().Add(
        [&](auto reachability) { heard.push_back(reachability); });
    for (const auto reachability :
         {NotReachable, NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork}) {
        platform::Reachability::Set(reachability);
        // Gives the manager time to notice the new value before the next one replaces it.
        RunFor(2.1f);
    }
    // Four settings give three reports because the repeated NotReachable is no change. The first
    // listener throws on each report, hence three errors.
    EXPECT_THAT(heard, ElementsAre(NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork));
    EXPECT_EQ(TakeErrors(), 3);
}

TEST_F(ManagersTest, TheBackKeyNamesThePopupThatOwnedItWhenPressed) {
    std::vector<std::string> heard;
    auto& backKey = GlobalEventsManager::OnSystemBackButtonClickedOnAndroid();
    // Changes the active popup while the event is being raised; the next listener must still
    // receive the old name.
    backKey.Add([](const std::string&) { GlobalEventsManager::SetActiveUI("Below"); });
    backKey.Add([&](const std::string& name) { heard.push_back(name); });
    GlobalEventsManager::SetActiveUI("OnTop");
    engine::InputFeed::SetKey(engine::Key::Back, true);
    // The key stays down for all three frames but counts as one press.
    RunFrames(3);
    EXPECT_THAT(heard, ElementsAre("OnTop"));
}

TEST_F(ManagersTest, TheRoutineHostRunsARoutineUntilItIsStopped) {
    int frames = 0;
    const engine::RoutineHandle handle = RoutineExtensions::Start(CountFrames(&frames));
    RunFrames(2);
    RoutineExtensions::Stop(handle);
    RunFrames(2);
    // One count before the first wait and one for each of the two frames; the frames after Stop
    // add nothing.
    EXPECT_EQ(frames, 3);
}

}  // namespace
