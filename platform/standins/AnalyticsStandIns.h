// Each of these puts a vendor's stand-ins behind its ports.
#pragma once

namespace platform {

/// Records as "firebase". Events wait until consent has been applied, and are dropped while collection is off.
void InstallFirebaseStandIns();
/// Records as "adjust". It learns the device's id when its first start is answered, and keeps it.
void InstallAdjustStandIn();
/// Records as "admost". It serves remote values once it has started.
void InstallAdmostStandIn();
/// Records as "engine".
void InstallEngineServicesStandIns();
/// Records as "facebook". It starts as told and then takes app activations; its own interface never covers the game.
void InstallFacebookStandIn();

}  // namespace platform
