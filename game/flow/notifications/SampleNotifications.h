#pragma once

#include "engine/assets/Assets.h"

#include <string>

namespace ZandrelGames::PendraModule::Samples::LiveOpsDefaultNotifications {

/// The text of one default notification.
struct RemoteNotification {
    int id = 0;
    std::string title;
    std::string body;

    static void Describe(engine::Fields<RemoteNotification>& fields);
};

struct RemoteDayOfWeekNotification : RemoteNotification {
    /// Sunday 0 to Saturday 6.
    int dayOfWeek = 0;

    static void Describe(engine::Fields<RemoteDayOfWeekNotification>& fields);
};

/// Five reminders, scheduled each time the game goes to the background and cancelled when it comes back. A, B and D
/// go only during the first run on the device; C and E every time. The asset "Data/SampleNotifications" holds their
/// texts, which remote values may replace.
class SampleNotifications : public engine::DataAsset {
public:
    RemoteNotification NotificationA;
    RemoteNotification NotificationB;
    RemoteNotification NotificationC;
    RemoteNotification NotificationD;
    RemoteDayOfWeekNotification NotificationE;

    static void Describe(engine::Fields<SampleNotifications>& fields);

    /// The load-time hook, before the first scene.
    static void Inject();
    /// Whether the first-run reminders are still to come on this device; kept in the preferences store.
    static bool FirstSession();
    static void SetFirstSession(bool firstSession);

    static void OnPause(bool init, bool paused);

    static void SendNotificationA();
    static void SendNotificationB();
    static void SendNotificationC();
    static void SendNotificationD();
    static void SendNotificationE();
};

}  // namespace ZandrelGames::PendraModule::Samples::LiveOpsDefaultNotifications
