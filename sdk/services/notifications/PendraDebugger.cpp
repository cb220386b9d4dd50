#include "sdk/services/notifications/PendraDebugger.h"

namespace ZandrelGames::PendraModule {

void PendraDebugger::InitializeOptionalParameters() {
    AddOptionalButton("LogScheduledNotifications", [] {
        Module().Logger().DebugFormat("Scheduled Notifications Count: {0}", Pendra::ScheduledNotifications().size());
        for (const Notification& each : Pendra::ScheduledNotifications()) Module().Logger().Debug(each.ToString());
    });
    AddOptionalButton("ValidateNotifications", [] {
        for (const Notification& each : Pendra::ScheduledNotifications()) {
            Module().Logger().DebugFormat("{0}: {1}", each.Id, Pendra::ValidateNotification(each));
        }
    });
    AddOptionalButton("CancelAllScheduledNotifications", &Pendra::CancelAllScheduledNotifications);
}

}  // namespace ZandrelGames::PendraModule
