#include "platform/Platform.h"

#include "platform/standins/AnalyticsStandIns.h"
#include "platform/standins/StandInsConfig.h"

namespace platform {

void RegisterPlatformComponents([[maybe_unused]] engine::ComponentRegistry& registry) {
    // One line a stand-in that shows something.
}

void InstallStandIns() {
    StandInsConfig::Current();  // so that a fault in it shows at launch
    InstallFirebaseStandIns();
    InstallAdjustStandIn();
    InstallAdmostStandIn();
    InstallEngineServicesStandIns();
}

}  // namespace platform
