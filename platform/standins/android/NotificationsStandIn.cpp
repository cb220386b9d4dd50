/*
 * Plays the device's notification service from a schedule, a tray and a permission answer saved in
 * Preferences. Send fills the schedule, and FireDue moves what has fallen due into the tray and
 * hands it to the receiver. FireDue runs on the poll that Initialize starts, and also before a tap
 * or a cancellation, so that these act on an up-to-date schedule. A tapped notification waits,
 * saved, until TakeOpeningNotification collects it.
 */
#include "platform/standins/android/NotificationsStandIn.h"

#include "engine/core/Json.h"
#include "engine/core/Scheduler.h"
#include "platform/device/DeviceInfo.h"
#include "platform/device/Preferences.h"
#include "platform/standins/StandInsConfig.h"

namespace platform {

namespace {

using engine::DateTime;
using engine::TimeSpan;

constexpr std::string_view kKeptKey = "StandIn.notifications";
constexpr int kFirstApiLevelThatAsks = 33;
constexpr float kPollSeconds = 1;

/// None for one that does not repeat.
std::optional<DateTime> NextFireTime(const DeviceNotification& fired) {
    // A missing interval counts as zero, and the early return on zero also keeps the remainder
    // below from dividing by it.
    const std::int64_t period = fired.repeatInterval.value_or(TimeSpan()).Ticks();
    if (period <= 0) return std::nullopt;
    const DateTime now = DateTime::Now();
    // Skips the repeats that were missed and keeps the original rhythm. Fired for 10:00 with a
    // period of 60 minutes and now 12:20, 140 % 60 leaves 20, so the next time is 40 minutes on,
    // at 13:00. At exactly 12:00 the remainder is 0 and the result is again 13:00, so it lies
    // after now.
    return now + TimeSpan(period - (now - fired.fireTime).Ticks() % period);
}

}  // namespace

void NotificationsStandIn::Kept::Describe(engine::Fields<Kept>& fields) {
    fields.Add("answer", &Kept::answer);
    fields.Add("scheduled", &Kept::scheduled);
    fields.Add("tray", &Kept::tray);
    fields.Add("tapped", &Kept::tapped);
}

void NotificationsStandIn::Install() {
    Port<NotificationCenter>::Install(std::make_unique<NotificationsStandIn>());
}

bool NotificationsStandIn::Tap(int id) {
    auto& standIn = dynamic_cast<NotificationsStandIn&>(Port<NotificationCenter>::Get());
    standIn.FireDue();
    // Extracting takes the notification out of the tray, so the same one cannot be tapped twice
    // unless it fires again.
    const auto shown = standIn.State().tray.extract(id);
    if (!shown) return false;
    standIn.State().tapped = shown.mapped();
    standIn.Save();
    return true;
}

// The order of the checks matters: a configured block for the application wins at every API level,
// and below level 33 the player is not asked, so the stored answer is ignored.
PermissionStatus NotificationsStandIn::Permission() {
    const PermissionStatus choice = StandInsConfig::Current().notificationPermission;
    if (choice == PermissionStatus::NotificationsBlockedForApp) return choice;
    if (DeviceInfo::Current().apiLevel < kFirstApiLevelThatAsks) return PermissionStatus::Allowed;
    return m_asking ? PermissionStatus::RequestPending : State().answer;
}

void NotificationsStandIn::RequestPermission() {
    Record("RequestPermission");
    m_asking = true;
    Answer("RequestPermission", [this](bool succeeded) {
        m_asking = false;
        // A request that fails counts as a refusal. The answer is saved, so the next run starts
        // from it.
        State().answer = succeeded ? StandInsConfig::Current().notificationPermission : PermissionStatus::Denied;
        Save();
    });
}

void NotificationsStandIn::RegisterChannel(const NotificationChannel& channel) {
    Record("RegisterChannel", {{"id", channel.id}, {"name", channel.name}, {"description", channel.description}});
}

void NotificationsStandIn::Initialize(std::function<void(const DeviceNotification&)> received) {
    Record("Initialize");
    FireDue();  // what fell due while the application was closed is not received
    m_received = std::move(received);
    engine::Scheduler::Repeat(kPollSeconds, kPollSeconds, [this] { FireDue(); }, {.timeBase = engine::TimeBase::Real});
}

void NotificationsStandIn::Send(const DeviceNotification& notification, const std::string& channelId) {
    engine::ValueMap arguments = engine::ToValue(notification).AsMap();
    arguments.Set("channel", channelId);
    Record("Send", arguments);
    // Keyed by id, so sending the same id again replaces the earlier entry.
    State().scheduled[notification.id] = notification;
    Save();
}

void NotificationsStandIn::CancelScheduled(int id) {
    Record("CancelScheduled", {{"id", id}});
    // Whatever is already due fires first, so cancelling stops only what still lies ahead. The
    // tray is left as it is.
    FireDue();
    State().scheduled.erase(id);
    Save();
}

void NotificationsStandIn::CancelAllScheduled() {
    Record("CancelAllScheduled");
    FireDue();
    State().scheduled.clear();
    Save();
}

bool NotificationsStandIn::IsScheduled(int id) {
    return State().scheduled.contains(id);
}

std::optional<DeviceNotification> NotificationsStandIn::TakeOpeningNotification() {
    // Taking clears the stored tap, so a second call returns nothing.
    std::optional<DeviceNotification> tapped = std::exchange(State().tapped, std::nullopt);
    if (tapped) Save();
    return tapped;
}

// Loads once and then serves the copy in memory. A std::runtime_error while parsing or converting
// the saved text gives an empty state instead of stopping the caller.
NotificationsStandIn::Kept& NotificationsStandIn::State() {
    if (m_kept) return *m_kept;
    try {
        return m_kept.emplace(engine::FromValue<Kept>(engine::ParseJson(Preferences::GetString(kKeptKey, "{}"))));
    } catch (const std::runtime_error&) {
        return m_kept.emplace(Kept());
    }
}

void NotificationsStandIn::Save() {
    Preferences::SetString(kKeptKey, engine::ToJson(engine::ToValue(State())));
}

void NotificationsStandIn::FireDue() {
    // Due entries are copied out first, because the second loop erases from the map that this one
    // walks.
    std::vector<DeviceNotification> due;
    for (const auto& [id, notification] : State().scheduled) {
        if (notification.fireTime <= DateTime::Now()) due.push_back(notification);
    }
    const bool isAllowed = Permission() == PermissionStatus::Allowed;
    for (const DeviceNotification& fired : due) {
        if (const std::optional<DateTime> next = NextFireTime(fired)) {
            State().scheduled[fired.id].fireTime = *next;
        } else {
            State().scheduled.erase(fired.id);
        }
        // Without permission a due notification still leaves the schedule or moves on to its next
        // repeat, but reaches neither the tray nor the receiver.
        if (isAllowed) State().tray[fired.id] = fired;
    }
    if (due.empty()) return;
    Save();
    // The receiver is called last, after the new state is saved and from the local copies, so it
    // may send or cancel notifications itself.
    if (isAllowed && m_received) std::ranges::for_each(due, m_received);
}

}  // namespace platform
