/*
 * Adapts the Usercentrics SDK to the consent service interface. `OnInitialize` starts the vendor
 * under a timeout; the ready callback keeps the status, reads the area, subscribes to updates and
 * asks for the TCF data, and `FinishWith` then completes the start. Choices known at startup and
 * those made later both go through `ApplyConsents`, which rebuilds the map and raises
 * `ConsentUpdated`. Callbacks capture `this`, so the service must outlive the vendor's use of
 * them.
 */
#include "sdk/services/consent/usercentrics/UsercentricsDataUsageConsentService.h"

#include "engine/core/Json.h"
#include "platform/ports/VendorError.h"
#include "sdk/foundation/framework/managers/InternetConnectionManager.h"
#include "sdk/foundation/logging/Extensions.h"

namespace ZandrelGames::DataUsageConsent::Services::Usercentrics {

namespace {

/// Its own: the shared one would start to count before the player has seen the form, and be spent by the time that the
/// other vendors start.
constexpr std::string_view kTimeoutContext = "UsercentricsContext";

platform::Usercentrics& Vendor() {
    return platform::Port<platform::Usercentrics>::Get();
}

Area AreaOf(platform::Usercentrics::Variant variant) {
    switch (variant) {
        case platform::Usercentrics::Variant::CCPA: return Area::California;
        case platform::Usercentrics::Variant::TCF: return Area::EuropeEconomicArea;
        // Every other variant the vendor reports counts as `Safe`.
        default: return Area::Safe;
    }
}

}  // namespace

void UsercentricsDataUsageConsentService::ShowBasicConsentForm() {
    Logger().Debug("Showing first layer...");
    // Returns without waiting for the player; the closing is announced by the event.
    Vendor().ShowFirstLayer([this] {
        Logger().Debug("First layer closed.");
        BasicConsentFormClosed.RaiseGuarded();
    });
}

void UsercentricsDataUsageConsentService::ShowAdvancedConsentForm() {
    Logger().Debug("Showing second layer...");
    // Only the second layer takes settings. The back button and status bar colour come from the
    // config, the other two are fixed.
    const platform::UsercentricsBannerSettings settings{
        .disableSystemBackButton = ServiceConfig().Options.androidDisableSystemBackButton,
        .statusBarColor = ServiceConfig().Options.androidStatusBarColor,
        .windowFullscreen = true,
        .showCloseButton = true};
    Vendor().ShowSecondLayer(settings, [this] {
        Logger().Debug("Second layer closed.");
        AdvancedConsentFormClosed.RaiseGuarded();
    });
}

void UsercentricsDataUsageConsentService::LogTCFData() {
    // The data arrives in a callback, so it is logged later than this call.
    Vendor().GetTCFData([this](const platform::UsercentricsTCFData& data) {
        Logger().Debug("TCF Data:");
        Logger().Debug(engine::ToIndentedJson(engine::ToValue(data)));
    });
}

void UsercentricsDataUsageConsentService::LogACData() {
    LogData("AC Data:", "acString", Vendor().ACString());
}

void UsercentricsDataUsageConsentService::LogUSPData() {
    LogData("USP Data:", "uspString", Vendor().USPString());
}

void UsercentricsDataUsageConsentService::OnInitialize(ResultCallback) {
    // Both checks come before the timeout starts, so their failures have no timer to stop.
    if (!Nubrel::InternetConnectionManager::IsReachable()) return Fail(FailureReason::NoInternet);
    if (!ZGUtility::HasConfig<Config>()) return Fail(FailureReason::InvalidConfig);
    StartTimeout(kTimeoutContext);
    // The vendor can fail in two ways, by throwing from the start call or through its error
    // callback, and both end in `OnVendorFailed`.
    try {
        InitializeInternal();
    } catch (const platform::VendorError& error) {
        Utilities::Extensions::Log(error, "Error occurred while initializing Usercentrics");
        OnVendorFailed();
    }
}

void UsercentricsDataUsageConsentService::InitializeInternal() {
    const Config& config = ServiceConfig();
    Vendor().Start(
        {"Usercentrics", config.RulesetID, config.SettingsID, config.Options},
        [this](const platform::UsercentricsReadyStatus& status) { OnVendorReady(status); },
        [this](const std::string& message) {
            Logger().Error(message);
            OnVendorFailed();
        });
}

void UsercentricsDataUsageConsentService::OnVendorReady(const platform::UsercentricsReadyStatus& status) {
    // Kept as a member because `FinishWith` needs the consents once the TCF data has come.
    m_status = status;
    Logger().DebugFormat("Consent required: {0}", ShouldCollectConsent());
    Logger().DebugFormat("Consent required in this location: {0}", IsConsentRequiredInThisLocation());
    Logger().Debug("Country code: " + CountryCode());
    Logger().Debug("Region code: " + RegionCode());
    ReadArea();
    // The settings offer the form from here on, so a refusal must be heard even if the consent string never comes.
    Vendor().ConsentUpdated.Add(this, &UsercentricsDataUsageConsentService::OnConsentUpdated);
    Vendor().ConsentMediation.Add(this, &UsercentricsDataUsageConsentService::OnConsentMediation);
    // The module is not ready yet: the timeout keeps running until this callback reaches
    // `FinishWith`.
    Vendor().GetTCFData([this](const platform::UsercentricsTCFData& data) { FinishWith(data.tcString); });
}

void UsercentricsDataUsageConsentService::OnVendorFailed() {
    // Stopped before failing, so that the timer does not run on after the result is set.
    StopTimeout(kTimeoutContext);
    Fail(FailureReason::ThirdParty);
}

// With no active variant `m_area` is left as it was, and the start goes on without an area.
void UsercentricsDataUsageConsentService::ReadArea() {
    if (const auto variant = Vendor().ActiveVariant()) {
        m_area = AreaOf(*variant);
    } else {
        Logger().Warn("CMP Data is null");
    }
    Logger().Debug("Current area: " + (m_area ? engine::EnumName(*m_area) : "Unknown"));
}

void UsercentricsDataUsageConsentService::FinishWith(const std::string& tcString) {
    StopTimeout(kTimeoutContext);
    // The strings are set before `ApplyConsents`, as listeners to its event ask for them at once.
    m_tcString = tcString;
    m_acString = Vendor().ACString().value_or("");
    m_uspString = Vendor().USPString().value_or("");
    // Reports choices only where consent is required and no longer has to be collected. While the
    // form is still due, the vendor's consents are not the player's choices and must not be passed
    // on as such. This happens before the state is set, so the manager has stored the answer by
    // the time it hears that the service is ready.
    if (!ShouldCollectConsent() && IsConsentRequiredInThisLocation()) ApplyConsents(m_status.consents);
    SetState(InitializationResult::Initialized);
}

void UsercentricsDataUsageConsentService::OnConsentUpdated(const platform::UsercentricsUpdate& update) {
    Logger().Debug("Controller ID: " + update.controllerId);
    Logger().Debug("TC String: " + update.tcString.value_or("null"));
    Logger().Debug("AC String: " + update.acString.value_or("null"));
    Logger().Debug("USP String: " + update.uspString.value_or("null"));
    // A string missing from the update becomes empty, so none is left over from an earlier choice.
    m_tcString = update.tcString.value_or("");
    m_acString = update.acString.value_or("");
    m_uspString = update.uspString.value_or("");
    // An update can come before the TCF data does; `FinishWith` then applies these consents and
    // not the outdated ones from the start.
    m_status.consents = update.consents;
    ApplyConsents(update.consents);
}

// Only logs what the vendor has applied; the map and the strings stay untouched.
void UsercentricsDataUsageConsentService::OnConsentMediation(const Consents& applied) {
    if (applied.empty()) return;
    Logger().Debug("Consent mediation event: " +
                   engine::ToIndentedJson(ValueMap{{"applied", engine::ToValue(applied)}}));
}

void UsercentricsDataUsageConsentService::ApplyConsents(const Consents& consents) {
    // Rebuilt from nothing, so a template the vendor no longer lists disappears. If an id comes
    // twice, the later entry wins.
    m_consentMap.clear();
    for (const auto& [templateId, granted] : consents) m_consentMap[templateId] = granted;
    // Raised only once the map is complete, because the manager copies it inside its handler.
    ConsentUpdated.RaiseGuarded();

    Logger().Debug(consents.empty() ? "Consents are empty" : Format("Consents ({0}):", consents.size()));
    for (const auto& consent : consents) Logger().Debug(engine::ToIndentedJson(engine::ToValue(consent)));
}

void UsercentricsDataUsageConsentService::LogData(std::string_view title, std::string_view member,
                                                  const std::optional<std::string>& text) {
    // No text means the vendor has no such string, and then not even the title is logged.
    if (!text) return;
    Logger().Debug(title);
    Logger().Debug(engine::ToIndentedJson(ValueMap{{std::string(member), *text}}));
}

}  // namespace ZandrelGames::DataUsageConsent::Services::Usercentrics
