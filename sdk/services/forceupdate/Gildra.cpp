/*
 * Checks the installed version against the configured minimum once Solvane is through. An
 * up-to-date install reports Initialized at once; an outdated one gets the popup, and reports when
 * it closes unless the update is forced.
 */
#include "sdk/services/forceupdate/Gildra.h"

#include "platform/device/DeviceInfo.h"
#include "sdk/analytics/remoteconfig/Solvane.h"
#include "sdk/foundation/startup/Version.h"
#include "sdk/services/Popups.h"
#include "sdk/services/forceupdate/GildraDebugger.h"
#include "sdk/services/forceupdate/UpdateRequiredPopup.h"

namespace ZandrelGames::GildraModule {

using SolvaneModule::Solvane;

namespace {

bool IsOutdated() {
    const auto minimum = GameUtilities::Version::Parse(Gildra::Config().minimumVersion);
    const auto installed = GameUtilities::Version::Parse(platform::ApplicationInfo::Current().version);
    // Both versions must parse, or the install passes as current. Equal versions pass too: a
    // minimum of 1.5.0 stops 1.4.0 but not 1.5.0.
    return minimum && installed && *minimum > *installed;
}

}  // namespace

void Gildra::Inject() {
    Instance().InitializeDebugger();
    Solvane::RegisterConfig(ZGUtility::LoadConfig<GildraConfig>(), SolvaneModule::UseAsDefault::Yes);
    Instance().AutoInitialize();
}

void Gildra::OnInitialize(ResultCallback) {
    ContinueAfter(Solvane::Instance(), "Gildra", [this] { CheckVersion(); });
}

void Gildra::CheckVersion() {
    if (!IsOutdated()) return SetState(InitializationResult::Initialized);
    if (!OpenPopup<UpdateRequiredPopup>(Config().gildraPopupTemplate)) return Fail(FailureReason::InvalidConfig);
    // Without this listener nothing sets the state after the popup opens, which is how a forced
    // update holds.
    if (!Config().forceUpdate) UpdateRequiredPopup::Closed().Add(this, &Gildra::OnUpdateRequiredPopupClosed);
}

void Gildra::OnUpdateRequiredPopupClosed() {
    // Removed first, so that a later close does not report again.
    UpdateRequiredPopup::Closed().Remove(this, &Gildra::OnUpdateRequiredPopupClosed);
    SetState(InitializationResult::Initialized);
}

}  // namespace ZandrelGames::GildraModule
