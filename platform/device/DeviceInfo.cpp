/*
 * Ties the members of both structs to their keys in the configuration assets and loads those
 * assets on request. `Current` names the asset and the type, and `Describe` tells which fields
 * that type has. A new member therefore needs a line in `Describe` besides its declaration.
 */
#include "platform/device/DeviceInfo.h"

#include "engine/assets/Assets.h"

namespace platform {

// The text is the key in the asset and the pointer is the member it belongs to, so a member can be
// renamed without touching the asset as long as its text stays.
void DeviceInfo::Describe(engine::Fields<DeviceInfo>& fields) {
    fields.Add("apiLevel", &DeviceInfo::apiLevel);
    fields.Add("model", &DeviceInfo::model);
    fields.Add("operatingSystem", &DeviceInfo::operatingSystem);
    fields.Add("language", &DeviceInfo::language);
    fields.Add("languageCode", &DeviceInfo::languageCode);
    fields.Add("region", &DeviceInfo::region);
    fields.Add("advertisingId", &DeviceInfo::advertisingId);
    fields.Add("uniqueId", &DeviceInfo::uniqueId);
    fields.Add("dpi", &DeviceInfo::dpi);
    fields.Add("hasVibrator", &DeviceInfo::hasVibrator);
    fields.Add("hasAmplitudeControl", &DeviceInfo::hasAmplitudeControl);
}

const DeviceInfo& DeviceInfo::Current() {
    return engine::Assets::LoadForRun<DeviceInfo>("Config/Device");
}

void ApplicationInfo::Describe(engine::Fields<ApplicationInfo>& fields) {
    fields.Add("identifier", &ApplicationInfo::identifier);
    fields.Add("productName", &ApplicationInfo::productName);
    fields.Add("companyName", &ApplicationInfo::companyName);
    fields.Add("version", &ApplicationInfo::version);
    fields.Add("launchUrl", &ApplicationInfo::launchUrl);
}

const ApplicationInfo& ApplicationInfo::Current() {
    return engine::Assets::LoadForRun<ApplicationInfo>("Config/Application");
}

}  // namespace platform
