/*
 * Brings up the AppLovin MAX SDK and connects it to the ads module. Initialization runs in stages:
 * OnInitialize checks the id and sets up the SDK, StartSdk follows the consent manager, and the
 * SDK's answer is moved to the main dispatcher, where settings are applied, ads are created and
 * the state is set. Consent is applied during this and again whenever it is updated afterwards.
 */
#include "sdk/ads_applovin/ApplovinMediationService.h"

#include "engine/core/Dispatcher.h"
#include "sdk/ads_applovin/stacks/BusinessBannerAd.h"
#include "sdk/ads_applovin/stacks/BusinessFullScreenAd.h"
#include "sdk/ads_applovin/units/FullScreenUnits.h"
#include "sdk/ads_applovin/units/ViewUnits.h"
#include "sdk/analytics/remoteconfig/Solvane.h"
#include "sdk/analytics/services/AdjustAnalyticsService.h"
#include "sdk/services/consent/DataUsageConsentManager.h"

namespace ZandrelGames::OrvexModule::Services::Applovin {

using DataUsageConsent::DataUsageConsentManager;
using DataUsageConsent::UserResponse;

// These two ads exist from construction on; the other three are made in InitializeAds, once the
// SDK has answered.
ApplovinMediationService::ApplovinMediationService()
    : Service("Orvex-Applovin"), m_appOpen(std::make_unique<AppOpenAd>()), m_mrec(std::make_unique<MrecAd>()) {}

void ApplovinMediationService::Inject() {
    SolvaneModule::Solvane::RegisterConfig(ZGUtility::LoadConfig<ApplovinMediationServiceConfig>());
    Instance().RegisterToModule();
}

std::string ApplovinMediationService::SDKVersion() const {
    return MaxSdk().Version();
}

const ApplovinMediationServiceConfig& ApplovinMediationService::ServiceConfig() const {
    return ZGUtility::Config<ApplovinMediationServiceConfig>();
}

void ApplovinMediationService::OpenDebugMenu() {
    MaxSdk().ShowMediationDebugger();
}

void ApplovinMediationService::SetConsent() {
    const UserResponse answer = DataUsageConsentManager::GetConsent(APPLOVIN_TEMPLATE_ID);
    // An unknown answer leaves the SDK's consent value untouched instead of passing it on as a
    // refusal. Of the known answers, only Yes gives true.
    if (answer != UserResponse::Unknown) MaxSdk().SetHasUserConsent(answer == UserResponse::Yes);
    Logger().DebugFormat("Applovin consent: {0}", answer);
}

// The callback is unused, because the result is given through Fail or SetState.
void ApplovinMediationService::OnInitialize(ResultCallback /*setResult*/) {
    if (ServiceConfig().ApplicationID().empty()) {
        Logger().Error("Application ID is invalid!");
        Fail(FailureReason::InvalidConfig);
        return;
    }
    MaxSdk().SetVerboseLogging(ServiceConfig().VerboseLogging);
    MaxSdk().SetSdkKey(ServiceConfig().ApplicationID());
    // Nothing here waits for the id, so the SDK may be started before SetUserId is called.
    MiraboModule::AdjustAnalyticsService::GetAdIdWhenReady([this](const std::string& id) {
        Logger().Debug("MaxSdk user id set to: " + id);
        MaxSdk().SetUserId(id);
    });
    // StartSdk comes after the consent manager because ApplySettings reads the player's answer
    // through SetConsent.
    ContinueAfter(DataUsageConsentManager::Instance(), "ApplovinMediationService", [this] { StartSdk(); });
}

void ApplovinMediationService::StartSdk() {
    MaxSdk().InitializeSdk(
        [this, main = engine::Dispatcher::Main()](const platform::MaxSdkConfiguration& configuration) {
            // The configuration is captured by copy, since the reference may not outlive the SDK's
            // callback. The dispatcher was already taken in StartSdk, so the callback itself may
            // arrive on another thread.
            main.Post([this, configuration] { OnSdkInitializedEvent(configuration); });
        });
}

void ApplovinMediationService::OnSdkInitializedEvent(const platform::MaxSdkConfiguration& configuration) {
    Logger().DebugFormat("Initialized: {0}", configuration.isSuccessfullyInitialized);
    Logger().DebugFormat("Consent Status: {0}", configuration.consentDialogState);
    Logger().Debug("Country Code: " + configuration.countryCode);

    // Settings go first, so that mute, age restriction and consent are in place when the ads
    // initialize. Both steps also run when the SDK reports a failure.
    ApplySettings();
    InitializeAds();
    if (!configuration.isSuccessfullyInitialized) {
        SetState(InitializationResult::FailedToInitialize);
        return;
    }
    SetState(InitializationResult::Initialized);
    // Added only after success. ApplySettings has already passed on the present answer, so this is
    // for later changes.
    DataUsageConsentManager::ConsentUpdated().Add(this, &ApplovinMediationService::SetConsent);
}

void ApplovinMediationService::ApplySettings() {
    MaxSdk().SetIsAgeRestrictedUser(ServiceConfig().IsChildApp());
    MaxSdk().SetMuted(ServiceConfig().MuteAudio);
    MaxSdk().SetCreativeDebuggerEnabled(Orvex::IsTesterDevice());
    if (Orvex::IsTesterDevice() && Orvex::Config().OpenMediationDebuggerOnTestDevices) OpenDebugMenu();
    SetConsent();
}

void ApplovinMediationService::InitializeAds() {
    m_banner = std::make_unique<BusinessBannerAd>();
    m_interstitial = std::make_unique<BusinessInterstitialAd>();
    m_rewardedVideo = std::make_unique<BusinessRewardedVideoAd>();
    m_banner->Initialize();
    m_interstitial->Initialize();
    m_rewardedVideo->Initialize();
    m_appOpen->Initialize();
    m_mrec->Initialize();
}

}  // namespace ZandrelGames::OrvexModule::Services::Applovin
