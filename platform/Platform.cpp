#include "platform/Platform.h"

#include "platform/standins/AnalyticsStandIns.h"
#include "platform/standins/StandInsConfig.h"
#include "platform/standins/max/MaxStandIn.h"

namespace platform {

void RegisterPlatformComponents(engine::ComponentRegistry& registry) {
    // One line a stand-in that shows something.
    RegisterMaxStandInComponents(registry);
}

void InstallStandIns() {
    StandInsConfig::Current();  // so that a fault in it shows at launch
    InstallFirebaseStandIns();
    InstallAdjustStandIn();
    InstallAdmostStandIn();
    InstallEngineServicesStandIns();
    InstallMaxStandIn();
}

}  // namespace platform
