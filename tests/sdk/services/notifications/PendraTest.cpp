#include "engine/console/DebugConsole.h"
#include "engine/core/StackTrace.h"
#include "platform/ports/engineservices/EngineServices.h"
#include "platform/standins/android/NotificationsStandIn.h"
#include "sdk/analytics/remoteconfig/Solvane.h"
#include "sdk/analytics/services/EngineAnalyticsService.h"
#include "sdk/analytics/services/FirebaseAnalyticsService.h"
#include "sdk/services/notifications/Pendra.h"
#include "tests/support/SdkTest.h"

#include <ranges>

namespace {

using namespace ZandrelGames::PendraModule;
using engine::DateTime;
using engine::TimeSpan;
using ZandrelGames::FailureReason;
using ZandrelGames::InitializationResult;

/// On a device that asks the player before it shows notifications. The test's clock starts at 12:00.
class PendraTest : public tests::SdkTest {
protected:
    PendraTest() { Override("Config/SolvaneConfig", R"({"Enabled": false})"); }

    // Launch hands the settings to the new application, so the override has to come before it. The
    // data folder is removed between Quit and Launch, while no application is running on it. The
    // clock is not set back: Quit saves the time and the next launch goes on from there.
    void PlayerAnswers(std::string_view permission, float delay = 0.05f) {
        Override("Config/StandIns",
                 engine::ToJson(engine::ValueMap{
                     {"notificationPermission", std::string(permission)},
                     {"vendors", engine::ValueMap{{"notifications", engine::ValueMap{{"delay", delay}}}}}}));
        Quit();
        std::filesystem::remove_all(DataPath());  // a new device, which has not asked yet
        Launch();
    }

    // The result is empty when Pendra has not reported within the given seconds. A later call in
    // the same launch can still collect the report, which the permission test relies on.
    std::optional<InitializationResult> StartPendra(float seconds = 30) {
        Start(ZandrelGames::SolvaneModule::Solvane::Instance());
        return Start(Pendra::Instance(), seconds);
    }

    // The day is the one on which the test's clock starts, so hour and minute alone place a
    // notification before or after noon of that day.
    static Notification At(int id, int hour, int minute) {
        return {.Id = id,
                .Title = "Back to the front",
                .Body = "Your rockets are ready.",
                .DeliveryDate = DateTime(2026, 1, 15, hour, minute)};
    }

    /// The gift reminder, with the event that its tap reports.
    static Notification Gift() {
        Notification gift = At(7, 12, 1);
        gift.ExtraData = Notification::NotificationEventData{"gift_opened", {{"notification_id", 7}}}.ToJson();
        return gift;
    }

    /// The player allows notifications, this one is delivered on time, and the player taps it.
    void DeliverAndTap(Notification notification) {
        // The parameter is a copy because ScheduleNotification may write to the record it is
        // given. A failed ASSERT leaves only this helper, so callers wrap the call in
        // ASSERT_NO_FATAL_FAILURE to stop as well.
        PlayerAnswers("Allowed");
        ASSERT_EQ(StartPendra(), InitializationResult::Initialized);
        Pendra::ScheduleNotification(notification, true);
        // The callers' notifications are due at 12:01 and the clock starts at 12:00, so 61 seconds
        // are enough to pass the delivery.
        RunFor(61);
        ASSERT_TRUE(platform::NotificationsStandIn::Tap(notification.Id));
    }

    // Keeps the order and the duplicates of Pendra's list, and ElementsAre compares both.
    static std::vector<int> ScheduledIds() {
        std::vector<int> ids;
        for (const Notification& each : Pendra::ScheduledNotifications()) ids.push_back(each.Id);
        return ids;
    }
};

// The launch that asks ends up initialized whatever the player says. The answer counts from the
// next launch on, where a refusal makes the start fail as Disabled.
TEST_F(PendraTest, AwaitsThePlayersAnswerAndAlwaysReports) {
    const struct {
        const char* answer;
        InitializationResult later;
    } cases[] = {
        {"Allowed", InitializationResult::Initialized},
        {"Denied", InitializationResult::FailedToInitialize},
        {"DeniedDontAskAgain", InitializationResult::FailedToInitialize},
    };
    for (const auto& [answer, later] : cases) {
        // The answer takes 5 seconds: waiting 4 finds no result yet, and the second wait of up to
        // 30 outlasts it.
        PlayerAnswers(answer, 5);
        EXPECT_EQ(StartPendra(4), std::nullopt) << answer << ": the question is still open";
        EXPECT_EQ(StartPendra(), InitializationResult::Initialized) << answer << ": asked, it goes on";
        // Relaunch keeps the data folder, unlike PlayerAnswers, so Pendra still knows that it has
        // asked.
        Relaunch();
        EXPECT_EQ(StartPendra(), later) << answer << " at the next launch";
        EXPECT_EQ(Pendra::Instance().FailureReason(),
                  later == InitializationResult::Initialized ? FailureReason::Unknown : FailureReason::Disabled);
    }
    // Three cases with two launches each give three requests, so the second launch did not ask
    // again.
    EXPECT_EQ(CallsTo("notifications", "RequestPermission").size(), 3u);

    // Notifications blocked for the whole app fail the start within a second, already at the first
    // launch on this device.
    PlayerAnswers("NotificationsBlockedForApp");
    EXPECT_EQ(StartPendra(1), InitializationResult::FailedToInitialize);
    EXPECT_EQ(Pendra::Instance().FailureReason(), FailureReason::Disabled);
}

// Both ends of the delivery hours are included: 07:00 and 22:00 are accepted, while 06:59 and
// 22:01, one minute outside, are refused.
TEST_F(PendraTest, SchedulesOnlyWithinTheDeliveryHours) {
    PlayerAnswers("Allowed");
    ASSERT_EQ(StartPendra(), InitializationResult::Initialized);
    // Elements of a braced list are const and ScheduleNotification takes a record it can change,
    // so the loop variable has to be a copy.
    for (Notification each : {At(1, 7, 0), At(2, 22, 0), At(3, 6, 59), At(4, 22, 1)}) {
        Pendra::ScheduleNotification(each, false);
    }
    EXPECT_THAT(ScheduledIds(), testing::ElementsAre(1, 2));
    EXPECT_EQ(CountLogged("Notification 3 won't be scheduled due to invalid delivery date"), 1);
    EXPECT_TRUE(Pendra::ValidateNotification(At(2, 22, 0)));
    EXPECT_FALSE(Pendra::ValidateNotification(At(4, 22, 1)));

    // A delivery interval counts from now and replaces the date. Midnight lies outside the hours,
    // but 12:00 plus 2 hours gives 14:00, which is accepted and written back into the record.
    Notification later = At(5, 0, 0);
    later.DeliveryInterval = TimeSpan::FromHours(2);
    Pendra::ScheduleNotification(later, false);
    EXPECT_EQ(later.DeliveryDate.Hour(), 14);
    // Scheduling the same id again adds a second entry instead of replacing the first, and a
    // single cancel by id removes both.
    Pendra::ScheduleNotification(later, false);
    EXPECT_THAT(ScheduledIds(), testing::ElementsAre(1, 2, 5, 5));
    Pendra::CancelNotification(5);
    EXPECT_THAT(ScheduledIds(), testing::ElementsAre(1, 2));

    Relaunch();
    ASSERT_EQ(StartPendra(), InitializationResult::Initialized);
    EXPECT_THAT(ScheduledIds(), testing::ElementsAre(1, 2)) << "kept in the store";
}

TEST_F(PendraTest, DoesNothingBeforeItIsReady) {
    // 13:00 lies within the delivery hours, so the only thing in the way is that Pendra has not
    // been started.
    Notification early = At(1, 13, 0);
    Pendra::ScheduleNotification(early, false);
    EXPECT_TRUE(CallsTo("notifications", "Send").empty());
    EXPECT_TRUE(Pendra::ScheduledNotifications().empty());
}

TEST_F(PendraTest, ReportsATapOnceWhateverFollows) {
    ASSERT_NO_FATAL_FAILURE(DeliverAndTap(Gift()));

    std::vector<std::pair<int, std::string>> clicks;
    const auto listen = [&clicks] {
        Pendra::NotificationClicked().Add(
            [&clicks](int id, const std::string& data) { clicks.emplace_back(id, data); });
    };
    // The listener is added in the new launch and before the start, because the click is reported
    // while Pendra starts.
    Relaunch();
    listen();
    ASSERT_EQ(StartPendra(), InitializationResult::Initialized);
    // Losing and regaining focus twice gives Pendra two more occasions to look for a tap, and
    // neither may report the same one again.
    for (int i = 0; i < 2; ++i) {
        engine::Application::SetFocused(false);
        RunFrames(2);
        engine::Application::SetFocused(true);
        RunFrames(2);
    }
    ASSERT_EQ(clicks.size(), 1u);
    EXPECT_EQ(clicks[0].first, 7);
    EXPECT_EQ(clicks[0].second, Gift().ExtraData);
    // The log still holds the launch in which the tap was made, so a count of one covers both
    // launches.
    EXPECT_EQ(CountLogged("gift_opened doesn't exist in MiraboEvents."), 1);
}

TEST_F(PendraTest, APayloadThatCannotBeReadIsLoggedWithItsStackTrace) {
    Notification broken = At(8, 12, 1);
    // The JSON breaks off after the last colon, so parsing fails although the notification itself
    // is delivered and tapped normally.
    broken.ExtraData = R"({"Name": "gift_opened", "Parameters": )";
    ASSERT_NO_FATAL_FAILURE(DeliverAndTap(broken));
    int clicks = 0;
    Relaunch();
    Pendra::NotificationClicked().Add([&clicks](int, const std::string&) { ++clicks; });
    // Drops what was logged during delivery and relaunch, so that the search below sees only the
    // start of Pendra.
    m_log.clear();
    ASSERT_EQ(StartPendra(), InitializationResult::Initialized);
    EXPECT_EQ(clicks, 1) << "the click is reported before its payload is read";

    const auto error = std::ranges::find_if(m_log, [](const LogEntry& entry) {
        return entry.severity == engine::LogSeverity::Error && entry.text.starts_with("Pendra: parse error");
    });
    // The trace is expected in the entry right after the error. Both positions are asserted first,
    // since stepping past or reading the end of the log would be undefined.
    ASSERT_NE(error, m_log.end());
    ASSERT_NE(std::next(error), m_log.end());
    const std::string& trace = std::next(error)->text;
    EXPECT_EQ(std::next(error)->severity, engine::LogSeverity::Error);
    EXPECT_GE(std::ranges::count(trace, '\n'), 3) << trace;
    EXPECT_THAT(trace, testing::StartsWith("Pendra:   at ")) << "one frame a line";
}

/// The frames of a trace, innermost first, without what the log puts around them.
std::vector<std::string> FramesOf(std::string_view text) {
    std::vector<std::string> frames;
    for (const auto line : std::views::split(text, '\n')) {
        const std::string_view frame(line.begin(), line.end());
        // Cutting at the marker removes a log prefix: "Pendra:   at F" and a bare "  at F" both
        // become "  at F" and compare equal. Lines without the marker are dropped.
        if (const std::size_t at = frame.find("  at "); at != std::string_view::npos)
            frames.emplace_back(frame.substr(at));
    }
    return frames;
}

/// How many of the frames of `trace` lie below the calls that it shares with `outer`, taken higher up the same call.
std::ptrdiff_t FramesBelow(std::string_view outer, std::string_view trace) {
    // Both lists are compared from the outermost call inwards. With a trace of a, b, h, m and an
    // outer one of l, h, m, the calls m and h match, b differs from l, and the result is 2 for a
    // and b. An empty outer trace shares nothing, so all frames count.
    const std::vector<std::string> inner = FramesOf(trace);
    const std::vector<std::string> shared = FramesOf(outer);
    return std::ranges::mismatch(inner.rbegin(), inner.rend(), shared.rbegin(), shared.rend()).in1.base() -
           inner.begin();
}

TEST_F(PendraTest, AFailedSendIsLoggedWithTheStackOfWhereItFailed) {
    using namespace ZandrelGames::MiraboModule;
    const struct {
        const char* failure;
        std::function<void()> arrange;
        const char* message;
    } cases[] = {
        {"a service that is not registered", [] {}, "Pendra: missing reference to IFirebaseAnalyticsService"},
        {"a send that fails",
         [] {
             FirebaseAnalyticsService::Inject();
             EngineAnalyticsService::Inject();
             EngineAnalyticsService::Instance().Initialize();
             // The port is taken away after the service was initialized, so the service is up and
             // it is the send that misses its port.
             platform::Port<platform::EngineAnalytics>::Install(nullptr);
         },
         "Pendra: missing reference to EngineAnalytics"},
    };
    for (const auto& [failure, arrange, message] : cases) {
        ASSERT_NO_FATAL_FAILURE(DeliverAndTap(Gift())) << failure;
        Relaunch();
        // Runs after the relaunch, because the click is handled in this launch and the services
        // have to be arranged in it.
        arrange();
        // A listener of the click runs inside the handler, so its trace holds the handler's callers.
        std::string listener;
        Pendra::NotificationClicked().Add([&listener](int, const std::string&) { listener = engine::StackTrace(); });
        m_log.clear();
        // A failed send is logged but does not fail the start of Pendra.
        ASSERT_EQ(StartPendra(), InitializationResult::Initialized) << failure;

        const auto error = std::ranges::find_if(m_log, [message](const LogEntry& entry) {
            return entry.severity == engine::LogSeverity::Error && entry.text.starts_with(message);
        });
        ASSERT_NE(error, m_log.end()) << failure;
        ASSERT_NE(std::next(error), m_log.end()) << failure;
        const std::string& trace = std::next(error)->text;
        EXPECT_GE(FramesBelow(listener, trace), 2) << failure << ": raised below the handler, which alone is 1\n"
                                                   << trace;
    }
}

TEST_F(PendraTest, DescribesARecordLineByLine) {
    // Single digits show the padding of the date. Fields that were not set still get their line,
    // with nothing after the colon.
    Notification daily = At(3, 7, 5);
    daily.ShowInForeground = true;
    daily.RepeatInterval = TimeSpan::FromDays(1);
    daily.ExtraData = "{}";
    EXPECT_EQ(daily.ToString(),
              "ID: 3\nTitle: Back to the front\nSubtitle: \nBody: Your rockets are ready.\nSmallIcon: \nLargeIcon: \n"
              "ShowInForeground: True\nDeliveryDate: 01/15/2026 07:05:00\nRepeatInterval: 1:00:00:00.0000000\n"
              "DeliveryInterval: \nExtraData: {}");
}

TEST_F(PendraTest, ThePanelListsChecksAndCancelsWhatIsScheduled) {
    LogEverything();
    PlayerAnswers("Allowed");
    engine::DebugConsole::Start();
    Pendra::Inject();
    ASSERT_EQ(StartPendra(), InitializationResult::Initialized);
    for (Notification each : {At(1, 13, 0), At(2, 14, 0)}) Pendra::ScheduleNotification(each, false);
    RunFor(6);  // the panel builds itself a while after it was asked for
    // A failed ASSERT leaves the lambda, so a missing row is reported by name and never
    // dereferenced.
    const auto press = [](const std::string& row) {
        const auto found = engine::DebugConsole::Find("Pendra/" + row);
        ASSERT_TRUE(found) << row;
        found->press();
    };
    press("ExpandOptions");

    press("LogScheduledNotifications");
    EXPECT_EQ(CountLogged("Scheduled Notifications Count: 2"), 1);
    EXPECT_EQ(CountLogged("DeliveryDate: 01/15/2026 14:00:00"), 1);

    press("ValidateNotifications");
    EXPECT_EQ(CountLogged("1: True"), 1);
    EXPECT_EQ(CountLogged("2: True"), 1);

    press("CancelAllScheduledNotifications");
    EXPECT_THAT(ScheduledIds(), testing::IsEmpty());
    EXPECT_EQ(CountLogged("All notifications are canceled."), 1);
    // 13:00 lies within the hours and notification 1 was reported as True above, so it is invalid
    // now because it is no longer scheduled.
    EXPECT_FALSE(Pendra::ValidateNotification(At(1, 13, 0)));
}

}  // namespace
