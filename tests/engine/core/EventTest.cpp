/*
 * Checks how events call their handlers while those handlers change the event, and how delayed
 * calls depend on time scale, activity and their owner. Handlers append to a list or add to a
 * counter, so the expected value shows both who was called and in what order. Scheduled calls come
 * due only while the tests run time forward.
 */
#include "engine/core/Dispatcher.h"
#include "tests/support/EngineTest.h"

#include <thread>

namespace engine {
namespace {

using testing::ElementsAre;
using EventTest = tests::EngineTest;
using SchedulerTest = tests::EngineTest;

struct Listener : Component {
    int heard = 0;

    void Hear(int amount) { heard += amount; }
    void HearTwice(int amount) { heard += 2 * amount; }
};

TEST_F(EventTest, RaisesInOrderOverASnapshotAndMayBeRaisedAgainFromInside) {
    Event<int> event;
    std::vector<std::string> calls;
    Subscription second;
    event.Add([&](int depth) {
        calls.push_back(Format("first {0}", depth));
        if (depth > 0) return;
        second.Cancel();
        event.Add([&](int inner) { calls.push_back(Format("late {0}", inner)); });
        event.Raise(1);
    });
    second = event.Add([&](int depth) { calls.push_back(Format("second {0}", depth)); });
    event.Raise(0);
    // The outer raise works on the handlers it began with, so "second 0" still comes after its
    // cancellation and "late 0" never does. The inner raise starts from the changed list and
    // therefore calls late but not second.
    EXPECT_THAT(calls, ElementsAre("first 0", "first 1", "late 1", "second 0"));
}

TEST_F(EventTest, RemovesOneAttachmentOfOneMethodAtATime) {
    Listener& listener = SceneObject::Create("Ear").AddComponent<Listener>();
    Event<int> event;
    for (const auto method : {&Listener::Hear, &Listener::HearTwice, &Listener::Hear}) event.Add(&listener, method);
    event.Remove(&listener, &Listener::Hear);
    event.Raise(1);
    // The three attachments would add 1 + 2 + 1 = 4. Removing one Hear leaves 3, where removing
    // both would leave 2.
    EXPECT_EQ(listener.heard, 3);
}

TEST_F(EventTest, SkipsAComponentThatAnEarlierHandlerDestroyedAndSurvivesItsOwnEnd) {
    Listener& listener = SceneObject::Create("Ear").AddComponent<Listener>();
    auto event = std::make_unique<Event<int>>();
    Subscription outliving = event->Add([&](int) {
        DestroyImmediate(listener.Object());
        // The event dies while it is being raised, so the raise may not lean on the event's own
        // storage afterwards.
        event.reset();
    });
    event->Add(&listener, &Listener::Hear);
    event->Raise(1);
    // The subscription has outlived its event, and cancelling it then must do nothing.
    outliving.Cancel();
    EXPECT_EQ(listener.heard, 0);
}

TEST_F(EventTest, AGuardedRaiseGoesOnAfterAFailure) {
    Event<> event;
    bool reached = false;
    event.Add([] { throw std::runtime_error("boom"); });
    event.Add([&] { reached = true; });
    EXPECT_THROW(event.Raise(), std::runtime_error);
    EXPECT_FALSE(reached);
    event.RaiseGuarded();
    EXPECT_TRUE(reached);
    EXPECT_EQ(TakeErrors(), 1);
}

TEST_F(SchedulerTest, OnlyRealTimeCallsAndDispatchedWorkRunAtTimeScaleZero) {
    std::vector<std::string> calls;
    Time::SetScale(0);
    Scheduler::After(0.5f, [&] { calls.emplace_back("game"); });
    Scheduler::After(0.5f, [&] { calls.emplace_back("real"); }, {.timeBase = TimeBase::Real});
    // The dispatcher is fetched on the main thread, as the capture is evaluated before the new
    // thread starts. Joining first means the work is queued before any frame runs, hence "posted"
    // comes ahead of "real".
    std::thread([&, dispatcher = Dispatcher::Main()] {
        dispatcher.Post([&] { calls.emplace_back("posted"); });
    }).join();
    RunFor(1);
    EXPECT_THAT(calls, ElementsAre("posted", "real"));
    Time::SetScale(1);
    // No game time passed at scale zero, so the first call still needs its whole half second.
    RunFor(0.5f);
    EXPECT_EQ(calls.back(), "game");
}

TEST_F(SchedulerTest, AnInvokeRepeatsWhileInactiveAndEndsWithItsOwner) {
    Listener& owner = SceneObject::Create("Owner").AddComponent<Listener>();
    int repeats = 0;
    owner.InvokeRepeating(
        0.25f, 0.25f, [&] { ++repeats; }, "tick");
    const DelayedCall outliving = owner.Invoke(5, [] { FAIL() << "its owner is gone"; });
    owner.Invoke(
        0.1f, [] { FAIL() << "it was cancelled"; }, "other");
    owner.CancelInvoke("other");
    owner.Object().SetActive(false);
    RunFor(1);
    EXPECT_TRUE(owner.IsInvoking("tick"));
    Destroy(owner);
    RunFor(6);
    // Runs at 0.25, 0.5, 0.75 and 1 second make four, all while the object was inactive. The six
    // seconds after the owner's end would have reached the five-second call too, had it still been
    // pending.
    EXPECT_EQ(repeats, 4);
    EXPECT_FALSE(outliving.IsPending());
}

}  // namespace
}  // namespace engine
