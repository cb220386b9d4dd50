/*
 * Connects the analytics module to Adjust, sending events and ad revenue and passing on deep
 * links, consent, pauses and network changes. The senders copy their arguments into a lambda for
 * WhenInitialized, so their checks run when the lambda does and not at the call. OnInitialize
 * needs an app token, starts the SDK and then hooks up the other sources. What Adjust reports
 * comes back through the callbacks set in StartSdk: results go to the log, deferred links to
 * OnDeferredDeeplink and attribution to SetAdjustIdToAdmost.
 */
#include "sdk/analytics/services/AdjustAnalyticsService.h"

#include "platform/device/DeepLinks.h"
#include "platform/device/DeviceInfo.h"
#include "platform/ports/admost/Admost.h"
#include "platform/ports/facebook/Facebook.h"
#include "sdk/analytics/MiraboUtility.h"
#include "sdk/analytics/bridges/ZGAdmostBridge.h"
#include "sdk/analytics/services/AdjustAnalyticsServiceConfig.h"
#include "sdk/analytics/services/GoogleConsent.h"
#include "sdk/foundation/framework/managers/InternetConnectionManager.h"
#include "sdk/foundation/framework/managers/PauseStateManager.h"
#include "sdk/foundation/storage/Kopple.h"
#include "sdk/services/notifications/Pendra.h"

namespace ZandrelGames::MiraboModule {

namespace {

using DataUsageConsent::DataUsageConsentManager;
using DataUsageConsent::UserResponse;
using Nubrel::InternetConnectionManager;

constexpr std::string_view kAdjustIdKey = "AdjustID";
constexpr float kIdPollSeconds = 1;
/// What the log shows in place of a token.
constexpr std::string_view kMasked = "****";

platform::Adjust& Sdk() {
    return platform::Port<platform::Adjust>::Get();
}

std::string TokenOf(std::string_view eventName) {
    return MiraboUtility::GetToken<IAdjustAnalyticsService>(eventName);
}

/// Empty for a mediation SDK that the service does not know.
std::string RevenueSourceOf(std::string_view sdkSource) {
    constexpr std::pair<const char*, const char*> kSources[] = {
        {"applovin", "applovin_max_sdk"}, {"admost", "admost_sdk"},         {"mopub", "mopub"},
        {"admob", "admob_sdk"},           {"ironsource", "ironsource_sdk"},
    };
    // The name is lowered and searched for each mediator as a substring, and the first hit in
    // table order wins. "AppLovin MAX" becomes "applovin max", contains "applovin" and yields
    // "applovin_max_sdk".
    const std::string name = engine::ToLower(sdkSource);
    for (const auto& [mediator, source] : kSources) {
        if (name.find(mediator) != std::string::npos) return source;
    }
    return {};
}

const char* Flag(bool isSet) {
    return isSet ? "1" : "0";
}

}  // namespace

AdjustAnalyticsService::AdjustAnalyticsService() : AnalyticsService("Mirabo-Adjust") {}

AdjustAnalyticsService::~AdjustAnalyticsService() = default;

const AdjustAnalyticsServiceConfig& AdjustAnalyticsService::ServiceConfig() {
    return ZGUtility::Config<AdjustAnalyticsServiceConfig>();
}

// The SDK is asked on every call, even when an id is stored, because the second argument is
// evaluated before Get runs.
std::string AdjustAnalyticsService::AdjustID() {
    return Instance().Store().Get(kAdjustIdKey, Sdk().GetAdid());
}

void AdjustAnalyticsService::SetAdjustID(const std::string& id) {
    Instance().Store().Set(kAdjustIdKey, id);
}

// Answers at once when the SDK has an id, and otherwise asks again each second with no limit on
// the tries. An id that arrives 2.5 seconds after the first try is found on the fourth, at about 3
// seconds. The wait runs on real time.
void AdjustAnalyticsService::GetAdId(IdCallback callback) {
    if (const std::string id = Sdk().GetAdid(); !id.empty()) return callback(id);
    engine::Scheduler::After(kIdPollSeconds, [callback] { GetAdId(callback); }, {.timeBase = engine::TimeBase::Real});
}

// The result is ignored, so the polling begins whichever result WhenReady passes on.
void AdjustAnalyticsService::GetAdIdWhenReady(IdCallback callback) {
    Instance().WhenReady([callback = std::move(callback)](InitializationResult) { GetAdId(callback); });
}

void AdjustAnalyticsService::SendCustom(const std::string& eventName, const Parameters& parameters) {
    const auto send = [this, eventName, parameters] {
        if (!Require(!eventName.empty(), "eventName is invalid!")) return;
        platform::AdjustEvent event{TokenOf(eventName)};
        // Missing parameters are treated as an empty map, so the event still goes out. Values are
        // turned into text, since the event's callback parameters are filled with strings.
        for (const auto& [key, value] : parameters.value_or(ValueMap())) {
            event.callbackParameters.Set(key, value.ToString());
        }
        Logger().DebugFormat("Send custom event: {0} ({1})", eventName, event.token);
        if (parameters) Logger().Debug(ParametersToString(event.callbackParameters));
        Sdk().TrackEvent(event);
    };
    WhenInitialized(send, "SendCustom");
}

void AdjustAnalyticsService::SendAdRevenue(double revenue, const std::string& networkName, const std::string& adUnitId,
                                           const std::string& placement, const std::string& sdkSource,
                                           const std::string& currency) {
    // The source is translated before the lambda is built. A mediation SDK that is not in the
    // table gives an empty source, and the check inside then drops the event with an error in the
    // log.
    const platform::AdjustAdRevenue ad{RevenueSourceOf(sdkSource), revenue, currency, networkName, adUnitId, placement};
    const auto send = [this, ad] {
        // Zero and negative amounts are refused, and so is NaN, which fails the comparison.
        if (!Require(ad.revenue > 0, "Revenue value is invalid.")) return;
        if (!Require(!ad.source.empty(), "source is invalid!")) return;
        Sdk().TrackAdRevenue(ad);
        Logger().DebugFormat("Send ad revenue event: {0} ({1}): {2} {3}; {4}; {5}", ad.source, ad.network, ad.revenue,
                             ad.currency, ad.adUnit, ad.placement);
    };
    WhenInitialized(send, "SendAdRevenue");
}

void AdjustAnalyticsService::SendAdRevenue(const std::string& source, const std::string& payload) {
    const auto send = [this, source, payload] {
        if (!Require(!source.empty(), "source is invalid!")) return;
        if (!Require(!payload.empty(), "payload is invalid!")) return;
        // Here the source serves as the event name for the token lookup; it does not pass through
        // RevenueSourceOf as in the other overload.
        const std::string token = TokenOf(source);
        Sdk().TrackAdRevenue(token, payload);
        Logger().DebugFormat("Send ad revenue event: {0} ({1})", source, token);
    };
    WhenInitialized(send, "SendAdRevenue");
}

void AdjustAnalyticsService::SendECPMEvent(const std::string& eventName, double ecpm, const std::string& currency) {
    const auto send = [this, eventName, ecpm, currency] {
        if (!Require(!eventName.empty(), "eventName is invalid!")) return;
        // The eCPM travels as the event's revenue, unscaled, together with its currency.
        const platform::AdjustEvent event{.token = TokenOf(eventName), .revenue = ecpm, .currency = currency};
        Sdk().TrackEvent(event);
        Logger().DebugFormat("Send ECPM event: {0} ({1})", eventName, event.token);
    };
    WhenInitialized(send, "SendECPMEvent");
}

void AdjustAnalyticsService::UpdateConversion(int) {
    WhenInitialized([] {}, "UpdateConversion");
}

// When the SDK has no attribution yet, NullAttribution is returned and also replaces what the
// attribution callback may have stored in m_attribution.
AttributionInfo AdjustAnalyticsService::GetAttribution() {
    m_attribution = Sdk().GetAttribution().value_or(NullAttribution());
    return m_attribution;
}

// Holds a single callback: a second call replaces the first. An attribution that arrived earlier
// is not replayed to it.
void AdjustAnalyticsService::SetAttributionChangeCallback(AttributionChangedDelegate callback) {
    m_attributionChanged = std::move(callback);
}

void AdjustAnalyticsService::OnInitialize(ResultCallback setResult) {
    if (!Require(!ServiceConfig().androidAppToken.empty(), "App Token is invalid.")) {
        return Fail(FailureReason::InvalidConfig);
    }
    ForwardDeepLinks();
    StartSdk();
    // The device token is read only once Pendra is up, which may be after this service has
    // reported its own result.
    PendraModule::Pendra::Instance().WhenInitialized([this] { SendTokenForUninstallTrack(); });
    // Does not hold up the start: the polling may still be going on when Initialized is set, so
    // code that needs the id should go through GetAdId.
    SetAdId();
    SetConsentSettings();
    FollowPauseAndNetwork();
    setResult(InitializationResult::Initialized);
    // The settings have been sent once by now; from here on, each consent update sends them again.
    DataUsageConsentManager::ConsentUpdated().Add(this, &AdjustAnalyticsService::SetConsentSettings);
}

// Covers two ways in: links that arrive through the Activated event, and the URL the application
// was launched with, which is read once here. An empty launch URL means there was none to pass on.
void AdjustAnalyticsService::ForwardDeepLinks() {
    platform::DeepLinks::Activated().Add([](const std::string& url) { Sdk().AppWillOpenUrl(url); });
    const std::string& launchUrl = platform::ApplicationInfo::Current().launchUrl;
    if (launchUrl.empty()) return;
    Logger().Debug("Processing the deep link of the cold start");
    Sdk().AppWillOpenUrl(launchUrl);
}

void AdjustAnalyticsService::StartSdk() {
    const AdjustAnalyticsServiceConfig& config = ServiceConfig();
    // Works on a copy, so the Facebook id set below does not alter the shared configuration. A
    // blank id from Facebook leaves the configured one in place.
    platform::AdjustOptions options = config;
    if (const std::string appId = platform::Port<platform::Facebook>::Get().AppId(); !engine::Trim(appId).empty()) {
        Logger().Debug("Setting Facebook App Id: " + appId);
        options.facebookAppId = appId;
    }
    // The callbacks hold `this`, and the log callback also refers to the configuration, so both
    // must live as long as the SDK may call back.
    platform::AdjustCallbacks callbacks{
        .log =
            [this, &config](const std::string& line) {
                // The SDK's own lines may contain the app token, so each occurrence is masked
                // before the line reaches the log.
                Logger().Debug(engine::ReplaceAll(line, config.androidAppToken, kMasked));
            },
        .eventReported = [this](const auto& report) { LogReport("Event", report); },
        .sessionReported = [this](const auto& report) { LogReport("Session", report); },
        .deferredDeeplink = [this](const std::string& url) { OnDeferredDeeplink(url); },
        .attributionChanged = [this](const auto& attribution) { SetAdjustIdToAdmost(attribution); },
    };
    Sdk().Start(config.androidAppToken, options, std::move(callbacks));
}

void AdjustAnalyticsService::SendTokenForUninstallTrack() {
    const std::string token = PendraModule::Pendra::DeviceToken();
    if (token.empty()) return;
    Sdk().SetDeviceToken(token);
    Logger().Debug(Format("SendTokenForUninstallTrack: {0}", kMasked));
}

// Stores the id once it is known, so that AdjustID can read it from the store afterwards.
void AdjustAnalyticsService::SetAdId() {
    GetAdId([this](const std::string& id) {
        SetAdjustID(id);
        Logger().Debug(Format("AppToken: {0}; UserID: {1}", kMasked, id));
    });
}

void AdjustAnalyticsService::FollowPauseAndNetwork() {
    Nubrel::PauseStateManager::Paused().Subscribe([](bool init, bool paused) {
        // A call flagged as init is skipped, so the SDK hears only of the pauses and resumes that
        // come after it.
        if (!init) Sdk().SetPaused(paused);
    });
    InternetConnectionManager::NetworkReachabilityChanged().Add(
        [](platform::NetworkReachability) { Sdk().SetOfflineMode(!InternetConnectionManager::IsReachable()); });
    // The handler above acts only when the event fires, so a start without a connection has to be
    // handed over here.
    if (!InternetConnectionManager::IsReachable()) Sdk().SetOfflineMode(true);
}

void AdjustAnalyticsService::SetConsentSettings() {
    const UserResponse measurement = DataUsageConsentManager::GetConsent(ADJUST_TEMPLATE_ID);
    // No answer is not a refusal: while the response is Unknown nothing is sent, whereas a No is
    // sent as false.
    if (measurement != UserResponse::Unknown) {
        Sdk().TrackMeasurementConsent(measurement == UserResponse::Yes);
        Logger().DebugFormat("Track Measurement Consent: {0}", measurement);
    }
    SetThirdPartySharingSettingsForGoogle();
    SetThirdPartySharingSettingsForPartners();
}

void AdjustAnalyticsService::SetThirdPartySharingSettingsForGoogle() {
    const UserResponse personalization = GoogleConsent::AdPersonalization();
    const UserResponse userData = GoogleConsent::AdUserData();
    const bool isEea = DataUsageConsentManager::CurrentArea() == DataUsageConsent::Area::EuropeEconomicArea;

    // The area flag goes out in every case, the two consents only once answered. For a user in the
    // EEA who allowed personalization but has not answered on user data, the options are eea = 1
    // and ad_personalization = 1, with no ad_user_data.
    ValueMap options{{"eea", Flag(isEea)}};
    for (const auto& [key, answer] : {std::pair{"ad_personalization", personalization}, {"ad_user_data", userData}}) {
        if (answer != UserResponse::Unknown) options.Set(key, Flag(answer == UserResponse::Yes));
    }
    Sdk().TrackGranularOptions("google_dma", options);
    Logger().DebugFormat(
        "Third Party Sharing Settings has set for Google. Ad Personalization Consent = {0}; Ad User Data Consent = "
        "{1}; "
        "Is EEA User = {2}",
        personalization, userData, isEea);
}

void AdjustAnalyticsService::SetThirdPartySharingSettingsForPartners() {
    for (const auto& [partner, templateId] : ServiceConfig().partnerSharingDictonary) {
        const UserResponse answer = DataUsageConsentManager::GetConsent(templateId.ToString());
        // An unanswered partner is passed over without stopping the loop. For the others one
        // answer governs installs, events and sessions alike.
        if (answer == UserResponse::Unknown) continue;
        const bool allowed = answer == UserResponse::Yes;
        Sdk().TrackPartnerSharing(partner, {{"install", allowed}, {"events", allowed}, {"sessions", allowed}});
        Logger().DebugFormat("Third Party Sharing Settings has set for {0} ({1}). Consent = {2}", partner, templateId,
                             answer);
    }
}

void AdjustAnalyticsService::OnDeferredDeeplink(const std::string& url) {
    if (url.empty()) return;
    // The setting controls only the analytics event; the link is logged either way.
    if (ServiceConfig().deeplink) OnDeeplink(url);
    Logger().Debug("Deeplink URL: " + url);
}

void AdjustAnalyticsService::OnDeeplink(const std::string& url) {
    // The URL is copied into the lambda, since the event may have to wait until the service is
    // initialized.
    WhenInitialized([url] { Sdk().TrackEvent({TokenOf("onDeeplink"), {{"deeplink", url}}}); }, "OnDeeplink");
}

void AdjustAnalyticsService::SetAdjustIdToAdmost(const AttributionInfo& attribution) {
    m_attribution = attribution;
    if (m_attributionChanged) m_attributionChanged(attribution);
    // The lambda reads m_attribution when it runs, not when it is queued. If two attributions
    // arrive before the Admost bridge is ready, both queued calls pass on the later adid.
    AdmostBridge::ZGAdmostBridge::Instance().WhenInitialized([this] {
        platform::Port<platform::Admost>::Get().SetAdjustUserId(m_attribution.adid);
        Logger().Debug("Setting adjust ad id to admost. Adjust Ad Id: " + m_attribution.adid);
    });
}

void AdjustAnalyticsService::LogReport(std::string_view subject, const platform::AdjustReport& report) const {
    if (!Logger().IsDebugEnabled()) return;
    Logger().Debug(Format(report.succeeded ? "{0} tracked successfully!" : "{0} tracking failed!", subject));
    // A failed event tells whether it is retried last, a failed session before its response.
    const bool isEvent = subject == "Event";
    // A success leaves this empty, so neither WillRetry row is printed. For a failure exactly one
    // of the two rows is filled, depending on the subject.
    const std::string willRetry = report.succeeded ? "" : Format("{0}", report.willRetry);
    const std::pair<const char*, std::string> lines[] = {
        {"Message: ", report.message},
        {"Timestamp: ", report.timestamp},
        {"Adid: ", report.adid},
        {"EventToken: ", isEvent ? report.eventToken : ""},
        {"CallbackId: ", isEvent ? report.callbackId : ""},
        {"WillRetry: ", isEvent ? "" : willRetry},
        {"JsonResponse: ", report.jsonResponse},
        {"WillRetry: ", isEvent ? willRetry : ""},
    };
    for (const auto& [label, value] : lines) {
        // Rows without a value are skipped, which is also how the fields that apply to events
        // alone drop out of a session's report.
        if (!value.empty()) Logger().Debug(label + value);
    }
}

// Hands the condition back, so a caller can log the problem and leave within a single `if`.
bool AdjustAnalyticsService::Require(bool isValid, std::string_view problem) const {
    if (!isValid) Logger().Error(problem);
    return isValid;
}

// Opens the store on first use and keeps it in m_store, so later calls share one instance.
KoppleModule::Kopple& AdjustAnalyticsService::Store() {
    if (!m_store) m_store = KoppleModule::Kopple::Prefs("AdjustAnalyticsService", {}, true);
    return *m_store;
}

}  // namespace ZandrelGames::MiraboModule
