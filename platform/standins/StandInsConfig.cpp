#include "platform/standins/StandInsConfig.h"

#include "engine/assets/Assets.h"

namespace platform {

void StandInBehaviour::Describe(engine::Fields<StandInBehaviour>& fields) {
    fields.Add("mode", &StandInBehaviour::mode);
    fields.Add("delay", &StandInBehaviour::delay);
    fields.Add("only", &StandInBehaviour::only);
}

void StandInAds::Describe(engine::Fields<StandInAds>& fields) {
    fields.Add("networks", &StandInAds::networks);
    fields.Add("revenue", &StandInAds::revenue);
    fields.Add("revenueByUnit", &StandInAds::revenueByUnit);
    fields.Add("unfilledUnits", &StandInAds::unfilledUnits);
    fields.Add("refreshSeconds", &StandInAds::refreshSeconds);
}

void StandInsConfig::Describe(engine::Fields<StandInsConfig>& fields) {
    fields.Add("region", &StandInsConfig::region);
    fields.Add("notificationPermission", &StandInsConfig::notificationPermission);
    fields.Add("remoteValues", &StandInsConfig::remoteValues);
    fields.Add("adsFill", &StandInsConfig::adsFill);
    fields.Add("ads", &StandInsConfig::ads);
    // The keys must equal the names passed to the `StandIn` constructor, such as "adjust"; an
    // entry under another name has no effect on that vendor.
    fields.Add("vendors", &StandInsConfig::vendors);
}

// The reference is not const, so callers can write to the settings as well as read them.
StandInsConfig& StandInsConfig::Current() {
    return engine::Assets::LoadForRun<StandInsConfig>("Config/StandIns");
}

}  // namespace platform
