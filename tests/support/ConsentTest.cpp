/*
 * Plays the consent service and prepares the fixture for tests that depend on consent. Tests open
 * or settle consent through the module, then let the scripted service announce the player's
 * choices.
 */
#include "tests/support/ConsentTest.h"

#include "engine/core/Files.h"
#include "platform/device/Preferences.h"
#include "sdk/services/privacy/PrivacyPolicy.h"

namespace tests {

using ZandrelGames::DataUsageConsent::DataUsageConsentManager;

ZandrelGames::DataUsageConsent::UserResponse StoredConsentAnswer() {
    using ZandrelGames::DataUsageConsent::UserResponse;
    // A stored number that matches no answer counts as Unknown.
    return engine::EnumFromNumber<UserResponse>(platform::Preferences::GetInt("userConsent"))
        .value_or(UserResponse::Unknown);
}

void ScriptedConsentService::Choose(Consents consents, std::string tcString) {
    m_consents = std::move(consents);
    m_tcString = std::move(tcString);
    // Raised after both values are stored, so listeners already read the new choices.
    ConsentUpdated.Raise();
    // The flag is cleared before the event, so a listener finds the form closed and can open it
    // again.
    if (std::exchange(isFormOpen, false)) BasicConsentFormClosed.Raise();
}

void ScriptedConsentService::OnInitialize(ZandrelGames::ResultCallback setResult) {
    using enum ZandrelGames::InitializationResult;
    setResult(failsToStart ? FailedToInitialize : Initialized);
}

ConsentTest::ConsentTest() {
    WriteAsset("Config/PrivacyPolicyConfig.json", R"({"Enabled": false})");
}

void ConsentTest::OnLaunch() {
    SdkTest::OnLaunch();
    ZandrelGames::PrivacyPolicyPopup::PrivacyPolicy::Instance().Initialize();
}

void ConsentTest::SettleConsent() {
    // The answer is stored before the module starts, which makes the player a returning one.
    DataUsageConsentManager::SetUserConsent(ZandrelGames::DataUsageConsent::UserResponse::Yes);
    OpenConsentForm(Area::Safe);
}

void ConsentTest::OpenConsentForm(Area area) {
    ConsentService().area = area;
    // Area and registration come before Initialize, so the module finds its service ready to use.
    ConsentService().RegisterToModule();
    DataUsageConsentManager::Instance().Initialize();
}

engine::ValueList ConsentTest::ConsentVectors() {
    return engine::ParseJson(engine::ReadFile(TestData() / "consent-strings.json").value()).AsList();
}

}  // namespace tests
