#include "sdk/services/notifications/AndroidNotificationPlatform.h"

#include "platform/device/DeviceInfo.h"
#include "sdk/foundation/framework/managers/PauseStateManager.h"
#include "sdk/services/notifications/Pendra.h"

namespace ZandrelGames::PendraModule::Android {

namespace {

platform::NotificationCenter& Center() {
    return platform::Port<platform::NotificationCenter>::Get();
}

platform::NotificationChannel ApplicationChannel() {
    const platform::ApplicationInfo& application = platform::ApplicationInfo::Current();
    return {.id = application.identifier + "_notifications",
            .name = application.productName + " Notification Channel",
            .description = "Application local notifications"};
}

bool IsNotificationTimeInvalid(DateTime time) {
    constexpr float kMinutesPerHour = 60;
    const float hour = static_cast<float>(time.Hour()) + static_cast<float>(time.Minute()) / kMinutesPerHour;
    return hour < Pendra::Config().timeRangeStart || hour > Pendra::Config().timeRangeEnd;
}

}  // namespace

AndroidNotificationPlatform::AndroidNotificationPlatform(NotificationDelegate onClicked,
                                                         NotificationDelegate onReceived)
    : m_channel(ApplicationChannel()) {
    NotificationClicked.Add(std::move(onClicked));
    NotificationReceived.Add(std::move(onReceived));
    m_subscriptions += Nubrel::PauseStateManager::Paused().Subscribe([this](bool init, bool) {
        if (!init) CheckLastNotification();
    });
    Center().RegisterChannel(m_channel);
    Center().Initialize(
        [this](const platform::DeviceNotification& fired) { NotificationReceived.Raise(fired.id, fired.intentData); });
    CheckLastNotification();
}

void AndroidNotificationPlatform::CancelAllScheduledNotifications() {
    Center().CancelAllScheduled();
    Pendra::SetScheduledNotifications({});
}

void AndroidNotificationPlatform::ScheduleNotification(Notification& notification) {
    if (notification.DeliveryInterval) notification.DeliveryDate = DateTime::Now() + *notification.DeliveryInterval;
    if (IsNotificationTimeInvalid(notification.DeliveryDate)) {
        return Pendra::Instance().Logger().ErrorFormat(
            "Notification {0} won't be scheduled due to invalid delivery date: {1}", notification.Id,
            notification.DeliveryDate);
    }
    Center().Send({.id = notification.Id,
                   .title = notification.Title,
                   .text = notification.Body,
                   .fireTime = notification.DeliveryDate,
                   .repeatInterval = notification.RepeatInterval,
                   .intentData = notification.ExtraData,
                   .smallIcon = notification.SmallIcon,
                   .largeIcon = notification.LargeIcon},
                  m_channel.id);
    Pendra::ScheduledNotifications().push_back(notification);
    Pendra::SaveNotifications();
}

void AndroidNotificationPlatform::CancelNotification(int id) {
    Center().CancelScheduled(id);
    const auto hasId = [id](const Notification& each) { return each.Id == id; };
    if (std::erase_if(Pendra::ScheduledNotifications(), hasId) > 0) Pendra::SaveNotifications();
}

bool AndroidNotificationPlatform::ValidateNotification(const Notification& notification) {
    return Center().IsScheduled(notification.Id);
}

void AndroidNotificationPlatform::CheckLastNotification() {
    if (const auto tapped = Center().TakeOpeningNotification())
        NotificationClicked.Raise(tapped->id, tapped->intentData);
}

}  // namespace ZandrelGames::PendraModule::Android
