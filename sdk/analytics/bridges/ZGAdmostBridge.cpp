#include "sdk/analytics/bridges/ZGAdmostBridge.h"

#include "platform/ports/admost/Admost.h"
#include "sdk/services/consent/DataUsageConsentManager.h"

namespace ZandrelGames::AdmostBridge {

using DataUsageConsent::Area;
using DataUsageConsent::DataUsageConsentManager;

namespace {

/// The ad network takes one flag for every use of the player's data and has no template of its own on the consent
/// platform, so it goes by the player's own answer.
bool PlayerConsents() {
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    return DataUsageConsentManager::UserConsent() == DataUsageConsent::UserResponse::Yes;
#pragma GCC diagnostic pop
}

}  // namespace

void AdmostConfig::Describe(engine::Fields<AdmostConfig>& fields) {
    fields.Add("AndroidAppId", &AdmostConfig::AndroidAppId);
    fields.Add("IsHuaweiApp", &AdmostConfig::IsHuaweiApp);
    fields.Add("IsApiHttps", &AdmostConfig::IsApiHttps);
}

void ZGAdmostBridge::OnInitialize(ResultCallback) {
    ContinueAfter(DataUsageConsentManager::Instance(), "ZGAdmostBridge", [this] { StartSdk(); });
}

void ZGAdmostBridge::StartSdk() {
    const Asset<AdmostConfig> config = ZGUtility::LoadConfig<AdmostConfig>();
    if (!config || config->AndroidAppId.empty()) {
        if (config) Logger().Error("Application ID is invalid!");
        return Fail(FailureReason::InvalidConfig);
    }

    const auto flag = [](bool isSet) { return isSet ? "1" : "0"; };
    const Area area = DataUsageConsentManager::CurrentArea();
    const platform::Admost::Settings settings{
        .ApplicationIdAndroid = config->AndroidAppId,
        .IsUserChild = flag(IsChildApp),
        .UserConsent = flag(PlayerConsents()),
        .SubjectToGDPR = flag(area == Area::EuropeEconomicArea),
        .SubjectToCCPA = flag(area == Area::California),
        .IsHuaweiApp = config->IsHuaweiApp,
        .IsApiHttps = config->IsApiHttps,
    };
    platform::Port<platform::Admost>::Get().Start(settings, [this](const std::optional<platform::VendorError>& error) {
        if (error) {
            Logger().Error(Format("OnInitialized: {0}", error));
            return Fail(FailureReason::ThirdParty);
        }
        Logger().Info("OnInitialized");
        SetState(InitializationResult::Initialized);
    });
}

}  // namespace ZandrelGames::AdmostBridge
