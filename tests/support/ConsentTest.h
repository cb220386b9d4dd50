#pragma once

#include "sdk/services/consent/DataUsageConsentManager.h"
#include "tests/support/SdkTest.h"

namespace tests {

/// A consent-management service whose player is the test.
class ScriptedConsentService final
    : public ZandrelGames::Service<ScriptedConsentService, ZandrelGames::DataUsageConsent::DataUsageConsentManager>,
      public ZandrelGames::DataUsageConsent::IDataUsageConsentService {
public:
    using Area = ZandrelGames::DataUsageConsent::Area;
    using Consents = ZandrelGames::DataUsageConsent::ConsentsByTemplate;

    /// Outside the safe area it shows its form at every start.
    Area area = Area::Safe;
    bool failsToStart = false;
    bool isFormOpen = false;

    ScriptedConsentService() : Service("ScriptedConsentService") {}

    /// Reports the choices, and closes the form if it is open.
    void Choose(Consents consents, std::string tcString);

    void RegisterToModule() override {
        ZandrelGames::DataUsageConsent::DataUsageConsentManager::RegisterService(*this);
    }
    bool IsConsentRequiredInThisLocation() const override { return Ready() && area != Area::Safe; }
    bool ShouldCollectConsent() const override { return IsConsentRequiredInThisLocation(); }
    std::optional<Area> CurrentArea() const override { return Ready() ? std::optional(area) : std::nullopt; }
    std::string CountryCode() const override { return {}; }
    std::string RegionCode() const override { return {}; }
    Consents ConsentMap() const override { return m_consents; }
    std::string TCString() const override { return m_tcString; }
    std::string ACString() const override { return {}; }
    void ShowBasicConsentForm() override { isFormOpen = true; }
    void ShowAdvancedConsentForm() override {}
    void LogTCFData() override {}
    void LogACData() override {}

private:
    void OnInitialize(ZandrelGames::ResultCallback setResult) override;

    Consents m_consents;
    std::string m_tcString;
};

/// The player's own answer as the preferences keep it, which the ad network's bridge reads at its start.
ZandrelGames::DataUsageConsent::UserResponse StoredConsentAnswer();

/// An `SdkTest` for what waits on consent: the privacy popup is out of the way, and the service is a scripted one.
class ConsentTest : public SdkTest {
protected:
    using Area = ScriptedConsentService::Area;

    ConsentTest();
    void OnLaunch() override;

    static ScriptedConsentService& ConsentService() { return ScriptedConsentService::Instance(); }
    /// Starts the consent module for a returning player where no consent is required; it reports within the call.
    static void SettleConsent();
    /// Starts the consent module where the player is asked; it reports once the test has chosen.
    static void OpenConsentForm(Area area = Area::EuropeEconomicArea);

    /// The entries of tests/data/consent-strings.json.
    static engine::ValueList ConsentVectors();
    static std::string ConsentString(int index) { return ConsentVectors().at(index)["string"].AsString(); }
};

}  // namespace tests
