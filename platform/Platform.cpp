#include "platform/Platform.h"

#include "engine/assets/ComponentRegistry.h"
#include "platform/standins/AnalyticsStandIns.h"
#include "platform/standins/StandInsConfig.h"
#include "platform/standins/android/NotificationsStandIn.h"
#include "platform/standins/android/VibratorStandIn.h"
#include "platform/standins/max/MaxStandIn.h"
#include "platform/standins/review/ReviewStandIn.h"
#include "platform/standins/usercentrics/ConsentForm.h"
#include "platform/standins/usercentrics/UsercentricsStandIn.h"

namespace platform {

void RegisterPlatformComponents(engine::ComponentRegistry& registry) {
    // One line a stand-in that shows something.
    RegisterMaxStandInComponents(registry);
    registry.Add<ConsentForm>();
}

void InstallStandIns() {
    StandInsConfig::Current();  // so that a fault in it shows at launch
    InstallFirebaseStandIns();
    InstallAdjustStandIn();
    InstallAdmostStandIn();
    InstallEngineServicesStandIns();
    InstallFacebookStandIn();
    InstallMaxStandIn();
    InstallUsercentricsStandIn();
    InstallVibratorStandIn();
    InstallReviewStandIn();
    NotificationsStandIn::Install();
}

}  // namespace platform
