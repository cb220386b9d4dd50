/*
 * Asks one of two configured endpoints where the player is and maps the answer to an area.
 * FetchGeoLocation sends the request and starts a timeout. Whichever ends first decides: the
 * failure flag makes a late answer void, and an answer stops the timeout. The area changes only on
 * a readable answer.
 */
#include "sdk/services/consent/AreaLookup.h"

#include "engine/core/Json.h"
#include "sdk/foundation/framework/managers/InternetConnectionManager.h"
#include "sdk/foundation/framework/managers/TimeoutManager.h"
#include "sdk/services/consent/DataUsageConsentManager.h"

namespace ZandrelGames::DataUsageConsent {

using Nubrel::TimeoutManager;

namespace {

using Method = DataUsageConsentConfig::GeoLocationDetectionURL;

constexpr std::string_view kTimeoutContext = "DataUsageConsentManager";
constexpr float kTimeoutSeconds = 7;

Method ChosenMethod() {
    return DataUsageConsentManager::Config().GeoLocationDetectionMethod;
}

std::string Endpoint() {
    const DataUsageConsentConfig& config = DataUsageConsentManager::Config();
    return ChosenMethod() == Method::Google ? config.GoogleHost + "/getconfig/pubvendors"
                                            : config.EngineServicesHost + "/api/v1/user-lookup";
}

/// Throws `ValueError` for an answer of another shape.
Area ReadArea(const ValueMap& answer) {
    if (ChosenMethod() == Method::Google) {
        const Value& isInEea = answer["is_request_in_eea_or_unknown"];
        // A none value gives Safe, and the test comes first so that AsBool isn't called on it.
        return !isInEea.IsNone() && isInEea.AsBool() ? Area::EuropeEconomicArea : Area::Safe;
    }
    // Upper case makes the match ignore case, so "gdpr" counts too; a law other than the two below
    // gives Safe.
    const std::string law = engine::ToUpper(answer["identifier"].AsString());
    if (law == "GDPR") return Area::EuropeEconomicArea;
    return law == "CCPA" ? Area::California : Area::Safe;
}

}  // namespace

void AreaLookup::FetchGeoLocation() {
    m_log.Debug("Checking connection...");
    if (!Nubrel::InternetConnectionManager::IsReachable()) return EndWithFailure("No internet");
    m_log.Debug("Connected to network!");
    m_log.Debug("Request geolocation check for EEA");
    // This callback and the one for the timeout keep the object's address, so it must outlive both
    // the request and the timeout.
    platform::Http::Send({.url = Endpoint()}, std::bind_front(&AreaLookup::OnDownloadStringCompleted, this));
    TimeoutManager::CreateContext(kTimeoutContext, kTimeoutSeconds);
    TimeoutManager::StartListeningForTimeout(kTimeoutContext, this, [this] { EndWithFailure("request time out"); });
}

void AreaLookup::OnDownloadStringCompleted(const platform::HttpResponse& answer) {
    // Nothing clears m_failed, so once a lookup has failed this object ignores each later answer.
    if (m_failed) return;
    TimeoutManager::StopListeningForTimeout(kTimeoutContext, this);
    if (!answer.Succeeded())
        return EndWithFailure(Format("Request error - {0} with {1}", answer.error, ChosenMethod()));
    try {
        // ReadArea throws before the assignment, so a malformed answer leaves m_area as it was.
        m_area = ReadArea(engine::ParseJson(answer.body).AsMap());
    } catch (const engine::ValueError& error) {
        return EndWithFailure(error.what());
    }
    m_log.Info("Request Finished (" + answer.body + ")");
    m_log.Info("Current Area is " + (m_area == Area::EuropeEconomicArea ? "EEA" : engine::EnumName(m_area)));
}

void AreaLookup::EndWithFailure(const std::string& reason) {
    m_log.Error("GDPR fetching failed. Reason: " + reason);
    m_failed = true;
}

}  // namespace ZandrelGames::DataUsageConsent
