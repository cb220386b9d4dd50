#pragma once

#include "engine/core/Event.h"
#include "sdk/foundation/framework/Singleton.h"
#include "sdk/services/notifications/Notification.h"

namespace ZandrelGames::PendraModule {

/// Carries a notification's id and its `ExtraData`.
using NotificationEvent = engine::Event<int, const std::string&>;
using NotificationDelegate = NotificationEvent::Function;

/// One operating system's way of showing notifications.
class INotificationPlatform {
public:
    NotificationEvent NotificationReceived;
    NotificationEvent NotificationClicked;

    virtual ~INotificationPlatform() = default;

    virtual void CancelAllScheduledNotifications() = 0;
    virtual void ScheduleNotification(Notification& notification) = 0;
    virtual void CancelNotification(int id) = 0;
    /// Whether the system has it scheduled.
    virtual bool ValidateNotification(const Notification& notification) = 0;
};

class NullNotificationPlatform final : public INotificationPlatform,
                                       public Nubrel::Singleton<NullNotificationPlatform> {
public:
    void CancelAllScheduledNotifications() override {}
    void ScheduleNotification(Notification&) override {}
    void CancelNotification(int) override {}
    bool ValidateNotification(const Notification&) override { return false; }
};

}  // namespace ZandrelGames::PendraModule
