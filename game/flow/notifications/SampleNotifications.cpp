/*
 * Schedules reminders when the game is paused and cancels them when it resumes. Inject loads the
 * texts, registers them as a remote config and, once both services are ready, subscribes OnPause.
 * OnPause then calls the Send methods, which build a notification from a text entry, choose its
 * delivery time and hand it to Schedule. The loaded texts and the first-run flag are shared
 * through State, so Inject must come before any Send method.
 */
#include "game/flow/notifications/SampleNotifications.h"

#include "engine/core/Log.h"
#include "platform/device/Preferences.h"
#include "sdk/analytics/remoteconfig/Solvane.h"
#include "sdk/foundation/framework/managers/PauseStateManager.h"
#include "sdk/services/notifications/Pendra.h"

namespace ZandrelGames::PendraModule::Samples::LiveOpsDefaultNotifications {

namespace {

using engine::DateTime;
using engine::TimeSpan;

constexpr std::string_view kFirstSessionKey = "FirstSession";
constexpr std::string_view kSmallIcon = "icon_0";
constexpr std::string_view kLargeIcon = "icon_1";
constexpr int kSunday = 0;
constexpr int kWednesday = 3;
constexpr int kDaysInWeek = 7;

struct Defaults {
    engine::Asset<SampleNotifications> asset;
    // Stays true through the whole first run, although the stored flag is cleared early in it, so
    // that each pause in that run sends A, B and D.
    bool isFirstSession = false;
};

Defaults& State() {
    return engine::PerRun<Defaults>::Get();
}

const SampleNotifications& Texts() {
    return *State().asset;
}

/// Sunday 0 to Saturday 6. The first day of the calendar was a Monday.
int WeekdayOf(DateTime date) {
    const std::int64_t days = date.Ticks() / TimeSpan::kTicksPerDay;
    // Day 0 was a Monday, hence the added 1: day 0 gives 1, and day 6 gives 7 % 7 = 0, a Sunday.
    return static_cast<int>((days + 1) % kDaysInWeek) + kSunday;
}

/// Reaches the same evening a week or more ahead, counted from the Wednesday of this week or the last.
int DaysUntilWeeklyReminder(DateTime today) {
    const int weekday = WeekdayOf(today);
    const int sinceWednesday = weekday - kWednesday;
    return (sinceWednesday >= 0 ? sinceWednesday : 10 - weekday) + kDaysInWeek;
}

/// `time`, moved into the window from `earliest` to `latest` hours after `day`.
DateTime Clamped(DateTime time, DateTime day, double earliest, double latest) {
    // The hours count from the start of `day` and may pass 24: 43 and 45 mean 19:00 and 21:00 on
    // the day after it.
    const DateTime upper = day.AddHours(latest);
    const DateTime lower = day.AddHours(earliest);
    if (time > upper) return upper;
    return time < lower ? lower : time;
}

Notification Build(const RemoteNotification& entry) {
    Notification notification;
    notification.Id = entry.id;
    notification.Title = entry.title;
    notification.Body = entry.body;
    notification.SmallIcon = kSmallIcon;
    notification.LargeIcon = kLargeIcon;
    const Notification::NotificationEventData opened{.Name = "notification_opened",
                                                     .Parameters = {{"notification_id", entry.id}}};
    notification.ExtraData = opened.ToJson();
    return notification;
}

void Schedule(std::string_view letter, Notification notification) {
    Pendra::ScheduleNotification(notification, true);
    engine::Log::Info(engine::Format("{0}: {1}", letter, notification.DeliveryDate.ToString()));
}

/// `hours` from now, kept within the evening window of the day `days` ahead.
Notification InWindow(const RemoteNotification& entry, double hours, int days, double earliest, double latest) {
    Notification notification = Build(entry);
    const DateTime later = DateTime::Today().AddDays(days);
    // `hours` keeps the time of day at which the player left, and the window only corrects it, so
    // both must point to the same day.
    notification.DeliveryDate = Clamped(DateTime::Now().AddHours(hours), later, earliest, latest);
    return notification;
}

}  // namespace

void RemoteNotification::Describe(engine::Fields<RemoteNotification>& fields) {
    fields.Add("id", &RemoteNotification::id);
    fields.Add("title", &RemoteNotification::title);
    fields.Add("body", &RemoteNotification::body);
}

void RemoteDayOfWeekNotification::Describe(engine::Fields<RemoteDayOfWeekNotification>& fields) {
    fields.Extends<RemoteNotification>();
    fields.Add("dayOfWeek", &RemoteDayOfWeekNotification::dayOfWeek);
}

void SampleNotifications::Describe(engine::Fields<SampleNotifications>& fields) {
    fields.Add("NotificationA", &SampleNotifications::NotificationA).Remote("notificationA");
    fields.Add("NotificationB", &SampleNotifications::NotificationB).Remote("notificationB");
    fields.Add("NotificationC", &SampleNotifications::NotificationC).Remote("notificationC");
    fields.Add("NotificationD", &SampleNotifications::NotificationD).Remote("notificationD");
    fields.Add("NotificationE", &SampleNotifications::NotificationE).Remote("notificationE");
}

void SampleNotifications::Inject() {
    // Loaded first, because the registration below and every later read of a text use this asset.
    State().asset = engine::Assets::Load<SampleNotifications>("Data/SampleNotifications");
    SolvaneModule::Solvane::RegisterConfig(State().asset, SolvaneModule::UseAsDefault::Yes);
    SolvaneModule::Solvane::Instance().WhenReady([](InitializationResult) {
        // Only a working notification module uses up the first run's reminders: after a failed start they wait for a
        // later run.
        Pendra::Instance().WhenInitialized([] {
            // Subscribed ahead of the first-run check, so that later runs, which return there,
            // still get C and E.
            Nubrel::PauseStateManager::Paused().Subscribe(&SampleNotifications::OnPause);
            if (!FirstSession()) return;
            // Cleared at the start of the first run rather than at its end, so a run that is cut
            // short still counts as the first.
            SetFirstSession(false);
            State().isFirstSession = true;
        });
    });
}

bool SampleNotifications::FirstSession() {
    // A device with nothing stored reads as 1, which makes its next run the first.
    return platform::Preferences::GetInt(kFirstSessionKey, 1) == 1;
}

void SampleNotifications::SetFirstSession(bool firstSession) {
    platform::Preferences::SetInt(kFirstSessionKey, firstSession ? 1 : 0);
}

// Skips the call flagged as `init`, and does nothing while the notification module is not ready.
// Pausing schedules and resuming cancels, with the same first-run condition on both sides.
void SampleNotifications::OnPause(bool init, bool paused) {
    if (init || !Pendra::Instance().Ready()) return;
    const bool firstRun = State().isFirstSession;
    if (paused) {
        if (firstRun) {
            SendNotificationA();
            SendNotificationB();
            SendNotificationD();
        }
        SendNotificationC();
        SendNotificationE();
        return;
    }
    const SampleNotifications& texts = Texts();
    // Must name the same entries as the pause branch, since cancelling goes by id: one left out
    // here would still be delivered after the player has come back.
    if (firstRun) {
        for (const RemoteNotification* entry : {&texts.NotificationA, &texts.NotificationB, &texts.NotificationD})
            Pendra::CancelNotification(entry->id);
    }
    // The cast gives both pointers one type, without which the braced list would not compile: E is
    // of a derived type.
    for (const RemoteNotification* entry :
         {&texts.NotificationC, static_cast<const RemoteNotification*>(&texts.NotificationE)})
        Pendra::CancelNotification(entry->id);
}

void SampleNotifications::SendNotificationA() {
    constexpr double kHoursAfterLeaving = 2;
    Notification notification = Build(Texts().NotificationA);
    // An interval from now with no evening window: leaving at 23:00 asks for delivery at 01:00.
    notification.DeliveryInterval = TimeSpan::FromHours(kHoursAfterLeaving);
    Schedule("A", std::move(notification));
}

// Tomorrow between 19:00 and 21:00. Leaving at 10:00 gives 19:00, leaving at 20:15 gives 20:15,
// and leaving at 22:00 gives 21:00.
void SampleNotifications::SendNotificationB() {
    Schedule("B", InWindow(Texts().NotificationB, 24, 0, 43, 45));
}

// In two days, between 16:30 and 18:00: 64.5 and 66 hours less the 48 of two full days.
void SampleNotifications::SendNotificationC() {
    Schedule("C", InWindow(Texts().NotificationC, 48, 0, 64.5, 66));
}

// A week ahead, between 19:00 and 21:00. Here the window's day is itself moved by seven, so its
// hours stay below 24.
void SampleNotifications::SendNotificationD() {
    Schedule("D", InWindow(Texts().NotificationD, 24 * kDaysInWeek, kDaysInWeek, 19, 21));
}

void SampleNotifications::SendNotificationE() {
    const int days = DaysUntilWeeklyReminder(DateTime::Today());
    // `days` sets both the delay and the window's day. On a Wednesday it is 7, so leaving at 14:00
    // gives 19:00 a week later.
    Notification notification = InWindow(Texts().NotificationE, 24.0 * days, days, 19, 21);
    // Repeats weekly from the first delivery until a resume cancels it.
    notification.RepeatInterval = TimeSpan::FromDays(kDaysInWeek);
    Schedule("E", std::move(notification));
}

}  // namespace ZandrelGames::PendraModule::Samples::LiveOpsDefaultNotifications
