#pragma once

#include "platform/ports/android/NotificationCenter.h"
#include "sdk/services/notifications/INotificationPlatform.h"

namespace ZandrelGames::PendraModule::Android {

/// Sends everything on one channel, and keeps `Pendra`'s list in step.
class AndroidNotificationPlatform final : public INotificationPlatform {
public:
    /// `onClicked` is called at once when a tap opened the application.
    AndroidNotificationPlatform(NotificationDelegate onClicked, NotificationDelegate onReceived);

    const platform::NotificationChannel& Channel() const { return m_channel; }

    void CancelAllScheduledNotifications() override;
    void ScheduleNotification(Notification& notification) override;
    void CancelNotification(int id) override;
    bool ValidateNotification(const Notification& notification) override;

private:
    void CheckLastNotification();

    platform::NotificationChannel m_channel;
    engine::Subscriptions m_subscriptions;
};

}  // namespace ZandrelGames::PendraModule::Android
