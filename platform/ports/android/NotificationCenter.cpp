/*
 * Lists the fields of a `DeviceNotification` under text keys that match the member names, so that
 * code holding the `Fields` object can reach them by name; a member without a line here stays
 * unknown to it.
 */
#include "platform/ports/android/NotificationCenter.h"

namespace platform {

void DeviceNotification::Describe(engine::Fields<DeviceNotification>& fields) {
    fields.Add("id", &DeviceNotification::id);
    fields.Add("title", &DeviceNotification::title);
    fields.Add("text", &DeviceNotification::text);
    fields.Add("fireTime", &DeviceNotification::fireTime);
    fields.Add("repeatInterval", &DeviceNotification::repeatInterval);
    fields.Add("intentData", &DeviceNotification::intentData);
    fields.Add("smallIcon", &DeviceNotification::smallIcon);
    fields.Add("largeIcon", &DeviceNotification::largeIcon);
}

}  // namespace platform
