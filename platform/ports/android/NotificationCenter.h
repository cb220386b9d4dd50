#pragma once

#include "engine/assets/Describe.h"
#include "platform/ports/Port.h"

#include <functional>
#include <optional>
#include <string>

namespace platform {

enum class PermissionStatus {
    NotRequested,
    Allowed,
    Denied,
    DeniedDontAskAgain,
    RequestPending,
    NotificationsBlockedForApp
};

/// One without a badge, lights or vibration, of the default importance.
struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
};

struct DeviceNotification {
    int id = 0;
    std::string title;
    std::string text;
    /// In local time.
    engine::DateTime fireTime;
    std::optional<engine::TimeSpan> repeatInterval;
    /// Comes back when it is received or tapped.
    std::string intentData;
    std::string smallIcon;
    std::string largeIcon;

    static void Describe(engine::Fields<DeviceNotification>& fields);
};

/// The device's local notifications. What is scheduled outlasts the application.
class NotificationCenter {
public:
    virtual ~NotificationCenter() = default;

    virtual PermissionStatus Permission() = 0;
    /// The status is `RequestPending` until the player has answered.
    virtual void RequestPermission() = 0;

    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    /// `received` is told of each notification that fires while the application runs.
    virtual void Initialize(std::function<void(const DeviceNotification&)> received) = 0;

    /// Replaces a scheduled one of the same id.
    virtual void Send(const DeviceNotification& notification, const std::string& channelId) = 0;
    virtual void CancelScheduled(int id) = 0;
    virtual void CancelAllScheduled() = 0;
    virtual bool IsScheduled(int id) = 0;

    /// The notification whose tap opened or resumed the application. Each tap is handed out once.
    virtual std::optional<DeviceNotification> TakeOpeningNotification() = 0;
};

}  // namespace platform
