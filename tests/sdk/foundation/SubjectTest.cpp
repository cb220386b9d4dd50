/*
 * Pins down the notification rules of an observable value: a subscriber hears the current value at
 * once, with its flag true, and later only real changes, with the flag false. The remaining tests
 * cover equality of special floats, duplicate subscriptions, writes made during a notification and
 * subscribers that throw.
 */
#include "sdk/foundation/framework/Subject.h"
#include "tests/support/EngineTest.h"

namespace {

using testing::ElementsAre;
using testing::Pair;

struct Watcher {
    std::vector<std::pair<bool, int>> heard;

    void OnValue(bool init, int value) { heard.emplace_back(init, value); }
};

TEST(SubjectTest, TellsTheCurrentValueAtOnceAndThenOnlyChanges) {
    Subject<int> subject(3);
    Watcher watcher;
    subject.Subscribe(&watcher, &Watcher::OnValue);
    subject.SetValue(3);
    subject.SetValue(4);
    EXPECT_THAT(watcher.heard, ElementsAre(Pair(true, 3), Pair(false, 4)));
}

TEST(SubjectTest, NotANumberIsNoChangeFromItself) {
    Subject<float> subject(NAN);
    int changes = 0;
    // Leaves out the initial call, so only real changes are counted.
    subject.Subscribe([&](bool init, float) { changes += !init; });
    subject.SetValue(NAN);
    EXPECT_EQ(changes, 0);
    subject.SetValue(0);
    // Negative zero equals zero, so the step from NAN to 0 remains the only change.
    subject.SetValue(-0.0f);
    EXPECT_EQ(changes, 1);
}

TEST(SubjectTest, UnsubscribingEndsOneOfTwoSubscriptions) {
    Subject<int> subject(0);
    Watcher watcher;
    subject.Subscribe(&watcher, &Watcher::OnValue);
    subject.Subscribe(&watcher, &Watcher::OnValue);
    subject.Unsubscribe(&watcher, &Watcher::OnValue);
    // Drops the two initial calls, leaving just what the remaining subscription hears.
    watcher.heard.clear();
    subject.SetValue(1);
    EXPECT_THAT(watcher.heard, ElementsAre(Pair(false, 1)));
}

TEST(SubjectTest, ANestedWriteReachesEveryoneBeforeTheOuterOneGoesOn) {
    Subject<int> subject(0);
    Watcher watcher;
    subject.Subscribe([&](bool, int value) {
        // Writes from inside the notification for 1. The nested write tells the watcher 2 before
        // the outer one goes on to tell it 1, so the last value heard is older than the stored
        // one.
        if (value == 1) subject.SetValue(2);
    });
    subject.Subscribe(&watcher, &Watcher::OnValue);
    subject.SetValue(1);
    EXPECT_THAT(watcher.heard, ElementsAre(Pair(true, 0), Pair(false, 2), Pair(false, 1)));
    EXPECT_EQ(subject.Value(), 2);
}

TEST(SubjectTest, AFailingSubscriberEndsTheNotificationButTheValueStays) {
    Subject<int> subject(0);
    Watcher watcher;
    subject.Subscribe([](bool init, int) {
        if (!init) throw std::runtime_error("broken");
    });
    subject.Subscribe(&watcher, &Watcher::OnValue);
    // The exception reaches the caller of SetValue after the value is stored. The watcher,
    // subscribed later, has heard only its initial call.
    EXPECT_THROW(subject.SetValue(1), std::runtime_error);
    EXPECT_EQ(subject.Value(), 1);
    EXPECT_EQ(watcher.heard.size(), 1u);
}

}  // namespace
