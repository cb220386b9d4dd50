#pragma once

#include "engine/assets/Describe.h"
#include "platform/ports/android/NotificationCenter.h"
#include "platform/standins/StandIn.h"

#include <map>

namespace platform {

/// The device's notifications, recorded as "notifications". The player's answer, the schedule and the tray are kept
/// from run to run, and a notification fires when the wall clock reaches it.
class NotificationsStandIn final : public NotificationCenter, private StandIn {
public:
    NotificationsStandIn() : StandIn("notifications") {}

    static void Install();
    /// The player taps a notification in the tray. False when none of that id has fired.
    static bool Tap(int id);

    PermissionStatus Permission() override;
    void RequestPermission() override;
    void RegisterChannel(const NotificationChannel& channel) override;
    void Initialize(std::function<void(const DeviceNotification&)> received) override;
    void Send(const DeviceNotification& notification, const std::string& channelId) override;
    void CancelScheduled(int id) override;
    void CancelAllScheduled() override;
    bool IsScheduled(int id) override;
    std::optional<DeviceNotification> TakeOpeningNotification() override;

private:
    struct Kept {
        PermissionStatus answer = PermissionStatus::NotRequested;
        std::map<int, DeviceNotification> scheduled;
        std::map<int, DeviceNotification> tray;
        std::optional<DeviceNotification> tapped;

        static void Describe(engine::Fields<Kept>& fields);
    };

    Kept& State();
    void Save();
    void FireDue();

    std::optional<Kept> m_kept;
    std::function<void(const DeviceNotification&)> m_received;
    bool m_asking = false;
};

}  // namespace platform
