#pragma once

#include "sdk/foundation/Foundation.h"
#include "sdk/services/notifications/INotificationPlatform.h"
#include "sdk/services/notifications/PendraConfig.h"

#include <memory>
#include <vector>

namespace ZandrelGames::KoppleModule {
class Kopple;
}

namespace ZandrelGames::PendraModule {

class PendraDebugger;

/// The module of local notifications. Until it is ready, scheduling and cancelling do nothing.
class Pendra final : public Module<Pendra, PendraConfig, PendraDebugger> {
public:
    Pendra();
    ~Pendra() override;

    /// The load-time hook, before the first scene.
    static void Inject();

    /// Fills in the `DeliveryDate` of one that has a `DeliveryInterval`. One that falls outside the configured hours is
    /// logged and dropped. To schedule an entry of `ScheduledNotifications` again, pass a copy.
    static void ScheduleNotification(Notification& notification, bool overrideIfAlreadyExists);
    static void CancelNotification(const Notification& notification) { CancelNotification(notification.Id); }
    static void CancelNotification(int id);
    static void CancelAllScheduledNotifications();
    /// Whether the system still has it scheduled.
    static bool ValidateNotification(const Notification& notification) {
        return Platform().ValidateNotification(notification);
    }

    /// What was scheduled and not cancelled, in this run or an earlier one, whether or not it has fired.
    static std::vector<Notification>& ScheduledNotifications() { return Instance().m_scheduled; }
    static void SetScheduledNotifications(std::vector<Notification> notifications);
    static void SaveNotifications();

    /// For the tap that opened the application, this is raised before the module is ready.
    static NotificationEvent& NotificationClicked() { return Instance().m_clicked; }
    static NotificationEvent& NotificationReceived() { return Instance().m_received; }

    /// The token for push messages, which local notifications have none of.
    static std::string DeviceToken() { return {}; }

private:
    static INotificationPlatform& Platform();

    void OnInitialize(ResultCallback setResult) override;
    void CheckAvailabilityAndContinue();
    engine::Routine AwaitPermission();
    void ContinueInitialization();
    void OnStoreOpened(std::unique_ptr<KoppleModule::Kopple> store);

    void OnNotificationClicked(int id, const std::string& data);
    void OnNotificationReceived(int id, const std::string& data);
    void SendToAnalytics(const Notification::NotificationEventData& event);

    std::unique_ptr<INotificationPlatform> m_platform;
    std::unique_ptr<KoppleModule::Kopple> m_store;
    std::vector<Notification> m_scheduled;
    NotificationEvent m_clicked;
    NotificationEvent m_received;
};

}  // namespace ZandrelGames::PendraModule
