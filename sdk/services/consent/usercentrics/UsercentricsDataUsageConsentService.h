/*
 * Stores what the consent vendor reported and serves it through getters that read only members, so
 * none of them asks the vendor. Inject registers the shared instance with DataUsageConsentManager,
 * which then works through the IDataUsageConsentService overrides. The USP members stand outside
 * those overrides, so they need the concrete type.
 */
#pragma once

#include "sdk/services/consent/DataUsageConsentManager.h"
#include "sdk/services/consent/usercentrics/UsercentricsDataUsageConsentServiceConfig.h"

namespace ZandrelGames::DataUsageConsent::Services::Usercentrics {

/// The consent-management service. Its start fails after ten seconds without the vendor's answer; one that comes later
/// still makes it ready. The forms are not part of the start, so the player may take any time over them.
class UsercentricsDataUsageConsentService final
    : public Service<UsercentricsDataUsageConsentService, DataUsageConsentManager>,
      public IDataUsageConsentService {
public:
    using Config = UsercentricsDataUsageConsentServiceConfig;

    UsercentricsDataUsageConsentService() : Service("DUCM - Usercentrics") {}

    /// The load-time hook, before the first scene.
    static void Inject() { Instance().RegisterToModule(); }
    static const Config& ServiceConfig() { return ZGUtility::Config<Config>(); }

    void RegisterToModule() override { DataUsageConsentManager::RegisterService(*this); }

    // Reads the stored status, so until one has been stored this gives the default of
    // platform::UsercentricsReadyStatus.
    bool IsConsentRequiredInThisLocation() const override { return m_status.bannerRequiredAtLocation; }
    bool ShouldCollectConsent() const override { return m_status.shouldCollectConsent; }
    // Has no value while no area has been set, so callers must test it before reading.
    std::optional<Area> CurrentArea() const override { return m_area; }
    std::string CountryCode() const override { return m_status.countryCode; }
    std::string RegionCode() const override { return m_status.regionCode; }

    ConsentsByTemplate ConsentMap() const override { return m_consentMap; }
    std::string TCString() const override { return m_tcString; }
    std::string ACString() const override { return m_acString; }
    // Unlike TCString and ACString, this returns a reference to the member. Text seen through it
    // changes with m_uspString, so copy it to keep a value.
    const std::string& USPString() const { return m_uspString; }

    void ShowBasicConsentForm() override;
    void ShowAdvancedConsentForm() override;
    void LogTCFData() override;
    void LogACData() override;
    void LogUSPData();

private:
    using Consents = std::vector<platform::UsercentricsConsent>;

    void OnInitialize(ResultCallback setResult) override;
    void InitializeInternal();
    void OnVendorReady(const platform::UsercentricsReadyStatus& status);
    void OnVendorFailed();
    void ReadArea();
    void FinishWith(const std::string& tcString);

    void OnConsentUpdated(const platform::UsercentricsUpdate& update);
    void OnConsentMediation(const Consents& applied);
    void ApplyConsents(const Consents& consents);
    void LogData(std::string_view title, std::string_view member, const std::optional<std::string>& text);

    // One object backs the location, collection, country and region getters, so replacing it
    // changes all four answers together.
    platform::UsercentricsReadyStatus m_status;
    std::optional<Area> m_area;
    ConsentsByTemplate m_consentMap;
    std::string m_tcString;
    std::string m_acString;
    std::string m_uspString;
};

}  // namespace ZandrelGames::DataUsageConsent::Services::Usercentrics
