#pragma once

#include "sdk/analytics/services/AnalyticsService.h"

#include <memory>

namespace ZandrelGames::KoppleModule {
class Kopple;
}

namespace ZandrelGames::MiraboModule {

struct AdjustAnalyticsServiceConfig;

/// Starts the attribution SDK, keeps it told of consent, pause and network, and sends it events and ad revenue.
class AdjustAnalyticsService final : public AnalyticsService<AdjustAnalyticsService, IAdjustAnalyticsService> {
public:
    using IdCallback = std::function<void(const std::string& id)>;

    static constexpr std::string_view ADJUST_TEMPLATE_ID = "Jy6PlrM3";

    AdjustAnalyticsService();
    ~AdjustAnalyticsService() override;

    static const AdjustAnalyticsServiceConfig& ServiceConfig();

    /// The attribution id of the device: the stored one, else the SDK's, which is empty until it knows it.
    static std::string AdjustID();
    static void SetAdjustID(const std::string& id);
    /// Calls back with the SDK's id of the device, at once or as soon as it has one; possibly never.
    static void GetAdId(IdCallback callback);
    /// The same, but not before this service's first result.
    static void GetAdIdWhenReady(IdCallback callback);

    void SendCustom(const std::string& eventName, const Parameters& parameters = std::nullopt) override;
    void SendAdRevenue(double revenue, const std::string& networkName, const std::string& adUnitId,
                       const std::string& placement, const std::string& sdkSource,
                       const std::string& currency) override;
    void SendAdRevenue(const std::string& source, const std::string& payload) override;
    void SendECPMEvent(const std::string& eventName, double ecpm, const std::string& currency) override;
    void UpdateConversion(int conversionValue) override;
    AttributionInfo GetAttribution() override;
    void SetAttributionChangeCallback(AttributionChangedDelegate callback) override;

private:
    void OnInitialize(ResultCallback setResult) override;
    void ForwardDeepLinks();
    void StartSdk();
    void SendTokenForUninstallTrack();
    void SetAdId();
    void FollowPauseAndNetwork();

    void SetConsentSettings();
    void SetThirdPartySharingSettingsForGoogle();
    void SetThirdPartySharingSettingsForPartners();

    void OnDeferredDeeplink(const std::string& url);
    void OnDeeplink(const std::string& url);
    void SetAdjustIdToAdmost(const AttributionInfo& attribution);
    void LogReport(std::string_view subject, const platform::AdjustReport& report) const;
    /// Logs `problem` unless `isValid`, which it returns.
    bool Require(bool isValid, std::string_view problem) const;
    KoppleModule::Kopple& Store();

    std::unique_ptr<KoppleModule::Kopple> m_store;
    AttributionInfo m_attribution = NullAttribution();
    AttributionChangedDelegate m_attributionChanged;
};

}  // namespace ZandrelGames::MiraboModule
