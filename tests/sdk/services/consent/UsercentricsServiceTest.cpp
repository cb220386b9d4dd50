#include "engine/console/DebugConsole.h"
#include "engine/ui/widgets/Button.h"
#include "platform/device/Preferences.h"
#include "platform/standins/usercentrics/ConsentForm.h"
#include "sdk/services/consent/usercentrics/UsercentricsDataUsageConsentService.h"
#include "sdk/services/consent/views/DetailedConsentView.h"
#include "sdk/services/localization/Parlavo.h"
#include "sdk/services/privacy/PrivacyPolicy.h"
#include "tests/support/ConsentTest.h"

namespace {

using namespace ZandrelGames::DataUsageConsent;
using Consent = DataUsageConsentManager;
using Usercentrics = Services::Usercentrics::UsercentricsDataUsageConsentService;
using ZandrelGames::FailureReason;
using ZandrelGames::InitializationResult;

constexpr std::string_view kMaxTemplate = "fHczTMzX8";
constexpr int kGoogle = 755;

/// The consent module with the consent-management service and its stand-in, as the game has them.
class UsercentricsServiceTest : public tests::SdkTest {
protected:
    UsercentricsServiceTest() { WriteAsset("Config/PrivacyPolicyConfig.json", R"({"Enabled": false})"); }

    // Vendor is the text of a JSON object and goes in without quotes, while region gets them:
    // LaunchIn("Safe") writes {"region": "Safe", "vendors": {"usercentrics": {"delay": 0.05}}}.
    // The override comes before the relaunch so that the new launch reads it. Answers stored by an
    // earlier launch survive, and withService = false leaves the manager without a service to ask.
    void LaunchIn(std::string_view region, std::string_view vendor = R"({"delay": 0.05})", bool withService = true) {
        Override("Config/StandIns", "{\"region\": \"" + std::string(region) +
                                        "\", \"vendors\": {\"usercentrics\": " + std::string(vendor) + "}}");
        Relaunch();
        ZandrelGames::Localization::Parlavo::InjectDefault();
        if (withService) Usercentrics::Inject();
        Start(ZandrelGames::PrivacyPolicyPopup::PrivacyPolicy::Instance());
    }

    /// Presses the button of the stand-in's form that bears that name.
    void Press(std::string_view name) {
        // Goes by the name of the button's object, not by its label, and takes the first match. It
        // therefore also reaches the "Ok" of the manager's own popup.
        for (const auto& button : engine::FindAllOfType<engine::Button>()) {
            if (button->Object().Name() == name) return button->OnPointerClick({});
        }
        // Records a failure and returns from Press alone; the test goes on to its wait, which then
        // fails as well.
        FAIL() << "no button " << name;
    }

    static bool IsFormOpen() { return bool(engine::FindOfType<platform::ConsentForm>()); }
};

TEST_F(UsercentricsServiceTest, WaitsForTheFirstAnswerAsLongAsThePlayerTakes) {
    LaunchIn("EuropeEconomicArea");
    // A full minute without a result: the ten seconds that bound the service's own start do not
    // bound the player.
    EXPECT_EQ(Start(Consent::Instance(), 60), std::nullopt);
    EXPECT_TRUE(IsFormOpen());
    EXPECT_TRUE(Usercentrics::Instance().Ready()) << "its own start ended before the form";
    EXPECT_EQ(Consent::GetConsent(kMaxTemplate), UserResponse::Unknown);

    Press("Deny");
    ASSERT_TRUE(RunUntil([] { return Consent::Instance().Ready(); }, 5));
    EXPECT_EQ(Consent::GetConsent(kMaxTemplate), UserResponse::No);
    EXPECT_EQ(Consent::GetConsent(kGoogle, {1}), UserResponse::No);
    EXPECT_EQ(Consent::CurrentArea(), Area::EuropeEconomicArea);
    EXPECT_EQ(Consent::CountryCode(), "DE");

    // Same region and same storage, so this launch differs from the first only in that an answer
    // exists.
    LaunchIn("EuropeEconomicArea");
    EXPECT_EQ(Start(Consent::Instance()), InitializationResult::Initialized);
    EXPECT_FALSE(IsFormOpen()) << "answered before";
    EXPECT_EQ(Consent::GetConsent(kMaxTemplate), UserResponse::No);
}

TEST_F(UsercentricsServiceTest, ARefusalHoldsOnAnOfflineRelaunch) {
    LaunchIn("EuropeEconomicArea");
    Start(Consent::Instance(), 1);
    Press("Deny");
    ASSERT_TRUE(RunUntil([] { return Consent::Instance().Ready(); }, 5));

    LaunchIn("EuropeEconomicArea");
    // Comes after LaunchIn, because the relaunch inside it puts the device back online.
    SetOnline(false);
    EXPECT_EQ(Start(Consent::Instance()), InitializationResult::FailedToInitialize) << "the area lookup failed";
    EXPECT_EQ(Usercentrics::Instance().FailureReason(), FailureReason::NoInternet);
    EXPECT_FALSE(IsFormOpen());
    EXPECT_FALSE(engine::FindOfType<DetailedConsentView>()) << "answered before";
    EXPECT_EQ(Consent::GetConsent(kMaxTemplate), UserResponse::No);
    EXPECT_EQ(Consent::GetConsent(kGoogle, {1}), UserResponse::No);
    // The lookup failed in this launch, so the area can only be the one kept from the launch
    // before. A failed state does not make the queries fall back to Unknown.
    EXPECT_EQ(Consent::CurrentArea(), Area::EuropeEconomicArea);
}

TEST_F(UsercentricsServiceTest, AcceptingReachesEveryQuery) {
    LaunchIn("EuropeEconomicArea");
    Start(Consent::Instance(), 1);
    Press("Accept");
    ASSERT_TRUE(RunUntil([] { return Consent::Instance().Ready(); }, 5));
    EXPECT_EQ(Consent::GetConsent(kMaxTemplate), UserResponse::Yes);
    EXPECT_EQ(Consent::GetConsent(kGoogle, {1, 7}), UserResponse::Yes);
    EXPECT_TRUE(Consent::TcfMap());
}

TEST_F(UsercentricsServiceTest, TheTcfDataIsLoggedWhole) {
    // Raises the log level before the launch; the data would otherwise be missing from m_log.
    LogEverything();
    LaunchIn("EuropeEconomicArea");
    Start(Consent::Instance(), 1);
    Press("Deny");
    ASSERT_TRUE(RunUntil([] { return Consent::Instance().Ready(); }, 5));
    // Drops the lines of the launch, so that the count below covers LogTCFData alone. The half
    // second that follows gives the vendor time to answer.
    m_log.clear();
    Usercentrics::Instance().LogTCFData();
    RunFor(0.5f);
    ASSERT_EQ(CountLogged("TCF Data:"), 1);
    const auto data = std::ranges::find_if(
        m_log, [](const LogEntry& entry) { return entry.text.find("\"purposes\"") != std::string::npos; });
    ASSERT_NE(data, m_log.end()) << "the purposes, the vendors and the string, not the string alone";
    // Cuts the JSON out of the log line, from the first opening brace to the last closing one. In
    // "x {ab}" these stand at 2 and 5, so the length is 5 + 1 - 2 = 4, which gives "{ab}".
    const Value logged =
        engine::ParseJson(data->text.substr(data->text.find('{'), data->text.rfind('}') + 1 - data->text.find('{')));
    EXPECT_EQ(logged["tcString"], Value(Consent::TcString()));
    EXPECT_FALSE(logged["purposes"].AsList().empty());
    EXPECT_EQ(logged["purposes"].AsList()[0]["consent"], Value(false)) << "the player denied everything";
    EXPECT_EQ(logged["vendors"].AsList()[0]["id"], Value(kGoogle));
}

TEST_F(UsercentricsServiceTest, GivesUpOnASilentVendorAfterTenSeconds) {
    LaunchIn("EuropeEconomicArea", R"({"mode": "Silent", "only": ["Start"]})");
    // The checks fall at 9.9 s and 10.1 s, on either side of the limit.
    EXPECT_EQ(Start(Usercentrics::Instance(), 9.9f), std::nullopt);
    RunFor(0.2f);
    EXPECT_EQ(Usercentrics::Instance().State().Value(), InitializationResult::FailedToInitialize);
    EXPECT_EQ(Usercentrics::Instance().FailureReason(), FailureReason::Timeout);
}

TEST_F(UsercentricsServiceTest, ASilentOrFailingVendorLeavesTheDefaultFlow) {
    for (const std::string_view vendor : {R"({"mode": "Silent", "only": ["Start"]})", R"({"mode": "Fail"})"}) {
        LaunchIn("EuropeEconomicArea", vendor);
        // Eleven seconds outlast the service's ten-second limit, so the silent vendor has been
        // given up by then. There is still no result because the manager's own popup now waits for
        // the player.
        EXPECT_EQ(Start(Consent::Instance(), 11), std::nullopt) << vendor;
        EXPECT_FALSE(IsFormOpen()) << vendor;
        Press("Ok");
        ASSERT_TRUE(RunUntil([] { return IsFinal(Consent::Instance().State()); }, 5)) << vendor;
        EXPECT_EQ(tests::StoredConsentAnswer(), UserResponse::Yes);
        // The stored Yes would survive into the next round and keep the popup from opening, and
        // Press("Ok") would find no button.
        Consent::SetUserConsent(UserResponse::Unknown);
    }
}

TEST_F(UsercentricsServiceTest, ThePanelShowsWhatTheServiceKnows) {
    using engine::DebugConsole;
    const auto rowsNamed = [](std::string_view name) {
        return DebugConsole::Find("DataUsageConsentManager/" + std::string(name)).has_value();
    };
    // Find's result is dereferenced as it is, so the row must exist; rows that come from the
    // service are read only in the round that has one.
    const auto read = [](std::string_view name) {
        return DebugConsole::Find("DataUsageConsentManager/" + std::string(name))->read().ToString();
    };
    const auto press = [this](std::string_view name) {
        // One frame lets the panel act on the press before rows are looked up again.
        DebugConsole::Find("DataUsageConsentManager/" + std::string(name))->press();
        RunFrames(1);
    };
    for (const bool withService : {false, true}) {
        LaunchIn("EuropeEconomicArea", R"({"delay": 0.05})", withService);
        // The console starts after the relaunch and before the manager, so that the manager's rows
        // have a panel to go to.
        DebugConsole::Start();
        Consent::Inject();
        Start(Consent::Instance(), 1);
        if (withService) Press("Accept");
        if (!withService) engine::FindOfType<DetailedConsentView>()->okButton->OnPointerClick({});
        RunFor(6);
        // The rows checked below are looked up after the options have been expanded.
        press("ExpandOptions");
        EXPECT_EQ(rowsNamed("UsercentricsDataUsageConsentService"), withService);
        EXPECT_EQ(rowsNamed("CountryCode"), withService);
        EXPECT_EQ(rowsNamed("ShowBasicConsentForm"), withService);
        EXPECT_EQ(rowsNamed("VendorConsents"), withService);
        EXPECT_EQ(rowsNamed(kMaxTemplate), withService);
        EXPECT_TRUE(rowsNamed("CurrentArea"));
        if (withService) {
            EXPECT_EQ(read("CurrentArea"), "EuropeEconomicArea");
            EXPECT_EQ(read(kMaxTemplate), "True");
            EXPECT_THAT(read("VendorConsents"), testing::HasSubstr("755;"));
        }
        press("SetUserConsentToUnknown");
        // Reads the preference itself. The default of -1 would show up if nothing had been stored,
        // so 0 proves that Unknown was written. It also leaves the second round without an answer,
        // so that its form opens.
        EXPECT_EQ(platform::Preferences::GetInt("userConsent", -1), 0);
    }
}

TEST_F(UsercentricsServiceTest, TellsTheAreaByTheVariantOfItsRules) {
    const struct {
        const char* region;
        Area area;
        bool required;
    } cases[] = {
        {"Safe", Area::Safe, false},
        {"California", Area::California, true},
        {"EuropeEconomicArea", Area::EuropeEconomicArea, true},
    };
    for (const auto& [region, area, required] : cases) {
        LaunchIn(region);
        // Starts the service without the manager, so area and requirement are the service's own
        // findings and not a stored or looked-up area.
        Start(Usercentrics::Instance());
        EXPECT_EQ(Usercentrics::Instance().CurrentArea(), area) << region;
        EXPECT_EQ(Usercentrics::Instance().IsConsentRequiredInThisLocation(), required) << region;
    }
}

}  // namespace
