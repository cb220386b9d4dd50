/*
 * Checks the AppLovin MAX service from both ends: what it tells the SDK about the player, the
 * banner and the device, and how its configuration turns stored and remote values into the units
 * and timings in use. The fixture tests change settings, start the modules and then read the
 * recorded "max" calls. The configuration tests need no running game: they load a configuration
 * from JSON or a map of values and compare its getters and schema. Further tests cover a start
 * that fails, one that waits for consent, and the thread on which the start is handled.
 */
#include "engine/core/Screen.h"
#include "engine/core/Strings.h"
#include "platform/device/DeviceInfo.h"
#include "platform/ports/max/Max.h"
#include "sdk/ads_applovin/ApplovinMediationService.h"
#include "sdk/analytics/AnalyticsHooks.h"
#include "sdk/analytics/Mirabo.h"
#include "sdk/analytics/remoteconfig/Solvane.h"
#include "sdk/foundation/inventory/Hollin.h"
#include "tests/sdk/ads/AdsTest.h"

#include <thread>

namespace tests {
namespace {

using namespace testing;
using ZandrelGames::DataUsageConsent::DataUsageConsentManager;
using ZandrelGames::OrvexModule::Services::Applovin::ApplovinMediationService;
using ZandrelGames::OrvexModule::Services::Applovin::ApplovinMediationServiceConfig;

/// The MAX vendor's template id on the consent-management platform.
constexpr const char* kMaxTemplate = "fHczTMzX8";

class ApplovinServiceTest : public AdsTest {
protected:
    // Every test of this fixture begins with open formats, but a test that relaunches has to call
    // AllowAllFormats again.
    void SetUp() override {
        AdsTest::SetUp();
        AllowAllFormats();
    }

    /// What the service told MAX of the player, in order.
    Texts SettingsToldToMax() const {
        // Only these four settings are kept, so that other calls to MAX do not disturb the exact
        // lists that the tests compare. The values read as "True" and "False".
        Texts told;
        for (const engine::Value& call : CallsTo("max")) {
            const std::string name = call["call"].AsString();
            if (name == "SetIsAgeRestrictedUser" || name == "SetMuted" || name == "SetCreativeDebuggerEnabled" ||
                name == "SetHasUserConsent") {
                told.push_back(name + " " + call["value"].ToString());
            }
        }
        return told;
    }

    /// Starts the ads for a player in the European Economic Area who has answered the consent form.
    void StartAdsAfterChoosing(ScriptedConsentService::Consents consents) {
        // Follows the same order as StartPrerequisites, but opens the consent form and answers it
        // where that one settles consent by itself. Remote configuration, analytics and ads start
        // only after consent is ready.
        ZandrelGames::InjectAnalyticsBeforeFirstScene();
        ApplovinMediationService::Inject();
        Orvex::Inject();
        ZandrelGames::InjectAnalyticsAfterFirstScene();
        ASSERT_TRUE(Start(ZandrelGames::HollinModule::Hollin::Instance()));
        OpenConsentForm();
        ConsentService().Choose(std::move(consents), "");
        ASSERT_TRUE(RunUntil([] { return DataUsageConsentManager::Instance().Ready(); }));
        ASSERT_TRUE(Start(ZandrelGames::SolvaneModule::Solvane::Instance()));
        ASSERT_TRUE(Start(ZandrelGames::MiraboModule::Mirabo::Instance()));
        ASSERT_EQ(Start(Orvex::Instance()), ZandrelGames::InitializationResult::Initialized);
        Settle();
    }
};

TEST_F(ApplovinServiceTest, TellsMaxThePlayersSettingsAndEveryLaterAnswerForItsVendor) {
    StartAdsAfterChoosing({{kMaxTemplate, false}});
    EXPECT_THAT(SettingsToldToMax(), ElementsAre("SetIsAgeRestrictedUser False", "SetMuted True",
                                                 "SetCreativeDebuggerEnabled False", "SetHasUserConsent False"));
    EXPECT_THAT(Logged("Applovin consent: No"), SizeIs(1));

    // A later choice is passed on while the game runs and adds a fifth entry; the settings told at
    // the start are not sent again.
    ConsentService().Choose({{kMaxTemplate, true}}, "");
    EXPECT_THAT(SettingsToldToMax(), ElementsAre(_, _, _, "SetHasUserConsent False", "SetHasUserConsent True"));

    // This answer does not name the MAX vendor at all. It is logged as unknown, and the list stays
    // at five entries, so the consent given before remains in force.
    ConsentService().Choose({{"another vendor", true}}, "");
    EXPECT_THAT(SettingsToldToMax(), SizeIs(5)) << "an unknown answer leaves MAX as it was";
    EXPECT_THAT(Logged("Applovin consent: Unknown"), SizeIs(1));
}

TEST_F(ApplovinServiceTest, ABannerIsAsWideAsTheScreenButForTheNetworkOfFixedSizes) {
    const struct {
        int screenWidth;
        const char* network;
        float width;  // the density is 1.5
    } cases[] = {
        {1620, "Google AdMob", 1026},    // 95 % of 1080 is above the wide size
        {1200, "google admob", 780},     // 95 % of 800 is below it
        {450, "GOOGLE ADMOB", 320},      // a narrow screen gets the narrow size
        {1620, "Stand-in North", 1080},  // any other network fills the width
    };
    // With a density of 1.5, 1620 pixels are 1080 units, and 95 % of that is 1026, which is kept.
    // For 1200 pixels it is 800 units and 760, so the wide size of 780 is used. A screen of 450
    // pixels has 300 units and gets 320. The three spellings of the network show that letter case
    // does not matter.
    for (const auto& [screenWidth, network, width] : cases) {
        Relaunch();  // the width is measured when the banner is made
        AllowAllFormats();
        ServiceConfig().Android.UseExtraBannerFeatures = false;
        World().ads.networks = {network};
        // Comes before StartAds so that the first banner is already made for this screen.
        engine::Screen::SetSize(screenWidth, 1920);
        StartAds();
        const std::vector<engine::Value> widths = CallsTo("max", "SetBannerWidth");
        ASSERT_FALSE(widths.empty());
        // Only the last width told to MAX counts, so the service may set others before it.
        EXPECT_FLOAT_EQ(widths.back()["value"].AsFloat(), width) << screenWidth << " " << network;
    }
}

TEST_F(ApplovinServiceTest, AnOffsetBannerIsPlacedFromTheEdgeOfItsRow) {
    ServiceConfig().Android.UseExtraBannerFeatures = false;
    ServiceConfig().Android.BannerVerticalOffset = 60;
    engine::Screen::SetSize(1080, 1920);
    // MAX works in density-independent units while the screen size and the offset are in pixels,
    // so the expected positions are divided by the density of the port itself.
    const float density = platform::Port<platform::Max>::Get().ScreenDensity();
    const float bannerHeight = platform::Port<platform::Max>::Get().AdaptiveBannerHeight(1080 / density);
    StartAds();
    const struct {
        platform::MaxBannerPosition position;
        float y;
    } cases[] = {
        {platform::MaxBannerPosition::BottomCenter, (1920 - 60) / density - bannerHeight},
        {platform::MaxBannerPosition::TopLeft, 60 / density},
        {platform::MaxBannerPosition::CenterRight, 0},
    };
    // At a density of 1.5 the offset of 60 pixels is 40 units: a top banner starts at 40, and a
    // bottom one at 1240 less its own height, because y is that of its upper edge. In the middle
    // row y is 0.
    for (const auto& [position, y] : cases) {
        ServiceConfig().Android.BannerPlacement = position;
        // A new placement takes effect only when the banner is created, so the old one is
        // destroyed and another loaded for each case.
        Orvex::Banner().Destroy();
        Orvex::Banner().Load();
        Settle();
        const engine::Value created = CallsTo("max", "CreateBanner").back();
        EXPECT_FLOAT_EQ(created["x"].AsFloat(), 0);
        EXPECT_FLOAT_EQ(created["y"].AsFloat(), y) << engine::EnumName(position);
    }

    // Without an offset the banner is created by the name of its position and not by coordinates.
    // The placement is still CenterRight, left by the last case of the loop.
    ServiceConfig().Android.BannerVerticalOffset = 0;
    Orvex::Banner().Destroy();
    Orvex::Banner().Load();
    Settle();
    EXPECT_EQ(CallsTo("max", "CreateBanner").back()["position"].AsString(), "CenterRight");
}

TEST_F(ApplovinServiceTest, EveryAdCarriesTheApplicationAndTheDevice) {
    ServiceConfig().Android.UseExtraRewardedVideoFeatures = false;
    StartAds();
    ShowVideo("victory");
    // Half a second is enough here: the call is recorded when the show is asked for, and the video
    // need not end.
    Settle();
    const engine::Value show = CallsTo("max", "ShowRewarded").back();
    EXPECT_EQ(show["placement"].AsString(), "victory");
    // The custom data travels as JSON text inside the call and has to be parsed a second time. The
    // key list is exact, so a field added to the data must be added here.
    const engine::Value data = engine::ParseJson(show["customData"].AsString());
    Texts keys;
    for (const auto& [key, value] : data.AsMap()) keys.push_back(key);
    EXPECT_THAT(keys, ElementsAre("app_version", "device_model", "os_version"));
    EXPECT_EQ(data["device_model"].AsString(), "Desktop");
    EXPECT_EQ(data["os_version"].AsString(), "Android OS 13 / API-33");
}

/// The same road with a configuration that has no SDK key.
class ApplovinWithoutKeyTest : public AdsTest {
protected:
    // The asset is written in the constructor, which GoogleTest runs before SetUp.
    ApplovinWithoutKeyTest() {
        WriteAsset("Config/ApplovinMediationServiceConfig.json",
                   R"({"_maxSdkKey": "", "_androidBannerAdUnitID": "b"})");
    }
};

TEST_F(ApplovinWithoutKeyTest, FailsItsStartWithoutAskingTheSdkAnything) {
    // StartAds cannot be used, because it asserts that the start succeeds.
    StartPrerequisites();
    EXPECT_EQ(Start(Orvex::Instance()), ZandrelGames::InitializationResult::FailedToInitialize);
    EXPECT_EQ(ApplovinMediationService::Instance().FailureReason(), ZandrelGames::FailureReason::InvalidConfig);
    EXPECT_THAT(Logged("Application ID is invalid!"), SizeIs(1));
    EXPECT_THAT(Logged("ApplovinMediationService Service initialization failed."), SizeIs(1));
    // The check of the key comes before any contact with the SDK, so not even a setting has been
    // sent.
    EXPECT_THAT(CallsTo("max"), IsEmpty());
    EXPECT_EQ(ApplovinMediationService::Instance().Banner(), nullptr);
    // The module can still be called after its service has failed: the load is answered with a log
    // line.
    Orvex::RewardedVideo().Load();
    EXPECT_THAT(Logged("Rewarded Video is disabled"), SizeIs(1));
}

TEST(ApplovinServiceConfigTest, PutsTheFastUnitFirstWhereItsStackIsInUse) {
    // A fast banner unit of blanks alone counts as missing. Banner ids are trimmed before they are
    // compared, so " abc " and "abc" give one unit, yet the fast banner still counts as in use.
    // Interstitials are not merged, which leaves "x" twice, and the main video id keeps its blanks
    // as " w ". Where the extra features are off, only the main unit remains, even if a fast one
    // is set.
    const struct {
        const char* json;
        Texts banners;
        Texts interstitials;
        Texts videos;
        bool usesFastBanner;
    } cases[] = {
        {"{}", {""}, {""}, {""}, false},
        {R"({"androidFastBannerAdUnitId": "  ", "_androidBannerAdUnitID": "m"})", {"m"}, {""}, {""}, false},
        {R"({"androidFastBannerAdUnitId": " abc ", "_androidBannerAdUnitID": "abc"})", {"abc"}, {""}, {""}, true},
        {R"({"androidFastBannerAdUnitId": "f", "_androidBannerAdUnitID": " m "})", {"f", "m"}, {""}, {""}, true},
        {R"({"_enableAndroidExtraBannerFeatures": false, "androidFastBannerAdUnitId": "f",
             "_androidBannerAdUnitID": "m"})",
         {"m"},
         {""},
         {""},
         false},
        {R"({"_androidFastInterstitialAdUnitId": " x ", "_androidInterstitialAdUnitID": "x",
             "_androidFastRewardedVideoAdUnitId": "v", "_androidRewardedVideoAdUnitID": " w "})",
         {""},
         {"x", "x"},
         {"v", " w "},
         false},
        {R"({"_enableAndroidExtraInterstitialFeatures": false, "_androidFastInterstitialAdUnitId": "x",
             "_androidInterstitialAdUnitID": "i", "_enableAndroidExtraRewardedVideoFeatures": false,
             "_androidFastRewardedVideoAdUnitId": "v", "_androidRewardedVideoAdUnitID": "w"})",
         {""},
         {"i"},
         {"w"},
         false},
    };
    for (const auto& [json, banners, interstitials, videos, usesFastBanner] : cases) {
        ApplovinMediationServiceConfig config;
        // Fields that the JSON leaves out keep their defaults. The extra features are on by
        // default, which is why some cases have to turn them off.
        engine::LoadValue(config, engine::ParseJson(json), engine::LoadContext("case"));
        EXPECT_EQ(config.BannerAdUnitIds(), banners) << json;
        EXPECT_EQ(config.InterstitialAdUnitIds(), interstitials) << json;
        EXPECT_EQ(config.RewardedVideoAdUnitIds(), videos) << json;
        EXPECT_EQ(config.UseFastBanner(), usesFastBanner) << json;
        EXPECT_EQ(config.UseBannerRevenueOptimization(), usesFastBanner) << json;
        // Two entries mean that the fast unit is in use, even when both ids are the same; a single
        // entry means the main unit alone.
        EXPECT_EQ(config.UseInterstitialRevenueOptimization(), interstitials.size() == 2) << json;
    }
}

TEST(ApplovinServiceConfigTest, HoldsBothPlatformsFieldsUnderTheirKeysAndRemoteKeys) {
    // Pairs each stored key with its remote key. A remote key mostly drops the leading underscore,
    // as "_iosFirstInterstitialTimeout" does, but not by rule: "AdaptiveBanner" answers to
    // "adaptiveBannerEnabled".
    const std::pair<const char*, const char*> expected[] = {
        {"_maxSdkKey", ""},
        {"_enableAndroidExtraBannerFeatures", "enableAndroidExtraBannerFeatures"},
        {"_enableAndroidExtraInterstitialFeatures", "enableAndroidExtraInterstitialFeatures"},
        {"_enableAndroidExtraRewardedVideoFeatures", "enableAndroidExtraRewardedVideoFeatures"},
        {"_enableIosExtraBannerFeatures", "enableIosExtraBannerFeatures"},
        {"_enableIosExtraInterstitialFeatures", "enableIosExtraInterstitialFeatures"},
        {"_enableIosExtraRewardedVideoFeatures", "enableIosExtraRewardedVideoFeatures"},
        {"_androidBannerAdUnitID", ""},
        {"androidFastBannerAdUnitId", ""},
        {"androidFastBannerTimeout", "androidFastBannerTimeout"},
        {"androidBannerPlacement", "androidBannerPlacement"},
        {"androidBannerVerticalOffset", "androidBannerVerticalOffset"},
        {"_androidInterstitialAdUnitID", ""},
        {"_androidFastInterstitialAdUnitId", ""},
        {"_androidFirstInterstitialTimeout", "androidFirstInterstitialTimeout"},
        {"_androidInterstitialForceSwitchInterval", "androidInterstitialForceSwitchInterval"},
        {"_androidRewardedVideoAdUnitID", ""},
        {"_androidFastRewardedVideoAdUnitId", ""},
        {"_androidFirstRewardedVideoTimeout", "androidFirstRewardedVideoTimeout"},
        {"_androidRewardedVideoForceSwitchInterval", "androidRewardedVideoForceSwitchInterval"},
        {"_androidAppOpenAdUnitID", ""},
        {"_androidMrecAdUnitID", ""},
        {"_iosBannerAdUnitID", ""},
        {"iosFastBannerAdUnitId", ""},
        {"iosFastBannerTimeout", "iosFastBannerTimeout"},
        {"iosBannerPlacement", "iosBannerPlacement"},
        {"iosBannerVerticalOffset", "iosBannerVerticalOffset"},
        {"_iosInterstitialAdUnitID", ""},
        {"_iosFastInterstitialAdUnitId", ""},
        {"_iosFirstInterstitialTimeout", "iosFirstInterstitialTimeout"},
        {"_iosInterstitialForceSwitchInterval", "iosInterstitialForceSwitchInterval"},
        {"_iosRewardedVideoAdUnitID", ""},
        {"_iosFastRewardedVideoAdUnitId", ""},
        {"_iosFirstRewardedVideoTimeout", "iosFirstRewardedVideoTimeout"},
        {"_iosRewardedVideoForceSwitchInterval", "iosRewardedVideoForceSwitchInterval"},
        {"_iosAppOpenAdUnitID", ""},
        {"_iosMrecAdUnitID", ""},
        {"bannerInitialPollDelay", "bannerInitialPollDelay"},
        {"bannerRevenuePollInterval", "bannerRevenuePollInterval"},
        {"bannerForceSwitchInterval", "bannerForceSwitchInterval"},
        {"_isForChildren", ""},
        {"MuteAudio", ""},
        {"VerboseLogging", ""},
        {"AdaptiveBanner", "adaptiveBannerEnabled"},
        {"BannerBackgroundColor", ""},
        {"SetAdjustIdAsUserId", ""},
    };
    std::vector<std::pair<std::string, std::string>> fields;
    for (const engine::Field& field : engine::SchemaOf<ApplovinMediationServiceConfig>().Fields())
        fields.emplace_back(field.Name(), field.RemoteKey());
    // Compares order and number as well as names, so a field that is added, moved or renamed in
    // the schema needs the same change in the table above.
    EXPECT_THAT(fields, ElementsAreArray(expected));

    // Taken from a configuration built in code, with no asset loaded over it. Enumerations are
    // stored as integers, hence the cast of the banner placement.
    const engine::Value defaults = engine::ToValue(ApplovinMediationServiceConfig());
    const engine::ValueMap iosDefaults{
        {"_enableIosExtraBannerFeatures", true},
        {"_enableIosExtraInterstitialFeatures", true},
        {"_enableIosExtraRewardedVideoFeatures", true},
        {"iosFastBannerTimeout", 5.0f},
        {"iosBannerPlacement", static_cast<int>(platform::MaxBannerPosition::BottomCenter)},
        {"iosBannerVerticalOffset", 0},
        {"_iosFirstInterstitialTimeout", 10.0f},
        {"_iosInterstitialForceSwitchInterval", 60.0f},
        {"_iosFirstRewardedVideoTimeout", 10.0f},
        {"_iosRewardedVideoForceSwitchInterval", 120.0f},
        {"_iosBannerAdUnitID", ""},
        {"_iosMrecAdUnitID", ""},
        {"SetAdjustIdAsUserId", true},
    };
    // The key is printed because the failing values alone would not tell which of the fields
    // differs.
    for (const auto& [key, value] : iosDefaults) EXPECT_EQ(defaults[key], value) << key;
}

/// What a getter of the configuration returns, as a value that a table can hold.
template <class Result>
std::function<engine::Value(const ApplovinMediationServiceConfig&)> Reading(
    Result (ApplovinMediationServiceConfig::*getter)() const) {
    // The return type is written out because the branches yield different types. With if constexpr
    // only the branch that fits Result is compiled: enumerations become integers, lists of units
    // become value lists, and the rest converts by itself.
    return [getter](const ApplovinMediationServiceConfig& config) -> engine::Value {
        const Result result = std::invoke(getter, config);
        if constexpr (std::is_enum_v<Result>) {
            return static_cast<int>(result);
        } else if constexpr (std::is_same_v<Result, Texts>) {
            return engine::ValueList(result.begin(), result.end());
        } else {
            return result;
        }
    };
}

TEST(ApplovinServiceConfigTest, EveryGetterReadsTheAndroidSetAndNoneTheIosOne) {
    using Config = ApplovinMediationServiceConfig;
    using engine::Value;
    using engine::ValueList;
    // Placements are compared as integers, the form in which both the stored field and Reading
    // hold them.
    constexpr int kTopRight = static_cast<int>(platform::MaxBannerPosition::TopRight);
    constexpr int kCentered = static_cast<int>(platform::MaxBannerPosition::Centered);
    // Two assets: the first holds each field's first value in its Android set and the second in its iOS set, the
    // other asset the other way round. The second values turn every stack, switch, time-out and interval off. A field
    // that both platforms share holds the value of the asset's Android set.
    const std::pair<const char*, std::array<Value, 2>> fields[] = {
        {"_maxSdkKey", {"key", "other key"}},
        {"_isForChildren", {true, false}},
        {"_enable{Platform}ExtraBannerFeatures", {true, false}},
        {"_enable{Platform}ExtraInterstitialFeatures", {true, false}},
        {"_enable{Platform}ExtraRewardedVideoFeatures", {true, false}},
        {"_{platform}BannerAdUnitID", {" b ", "b2"}},
        {"{platform}FastBannerAdUnitId", {" fb ", "fb2"}},
        {"{platform}FastBannerTimeout", {2.5f, 0.0f}},
        {"{platform}BannerPlacement", {kTopRight, kCentered}},
        {"{platform}BannerVerticalOffset", {40, -3}},
        {"_{platform}InterstitialAdUnitID", {"i", "i2"}},
        {"_{platform}FastInterstitialAdUnitId", {"fi", "fi2"}},
        {"_{platform}FirstInterstitialTimeout", {3.5f, -1.0f}},
        {"_{platform}InterstitialForceSwitchInterval", {45.0f, 0.0f}},
        {"_{platform}RewardedVideoAdUnitID", {"v", "v2"}},
        {"_{platform}FastRewardedVideoAdUnitId", {"fv", "fv2"}},
        {"_{platform}FirstRewardedVideoTimeout", {4.5f, 0.0f}},
        {"_{platform}RewardedVideoForceSwitchInterval", {90.0f, -5.0f}},
        {"_{platform}AppOpenAdUnitID", {"o", "o2"}},
        {"_{platform}MrecAdUnitID", {"r", "r2"}},
        {"bannerInitialPollDelay", {3.0f, 7.0f}},
        {"bannerRevenuePollInterval", {8.0f, 12.0f}},
        {"bannerForceSwitchInterval", {15.0f, 25.0f}},
    };
    // Blanks show which getters trim: BannerID returns " b " as stored, while FastBannerId and
    // BannerAdUnitIds return "fb" and "b". In the second column the time-outs and intervals of 0,
    // -1 and -5 read as switched off, and each unit list shrinks to the main unit.
    const struct {
        const char* name;
        std::function<Value(const Config&)> read;
        std::array<Value, 2> returns;  // from each asset
    } getters[] = {
        {"ApplicationID", Reading(&Config::ApplicationID), {"key", "other key"}},
        {"IsChildApp", Reading(&Config::IsChildApp), {true, false}},
        {"BannerID", Reading(&Config::BannerID), {" b ", "b2"}},
        {"FastBannerId", Reading(&Config::FastBannerId), {"fb", "fb2"}},
        {"InterstitialID", Reading(&Config::InterstitialID), {"i", "i2"}},
        {"RewardedVideoID", Reading(&Config::RewardedVideoID), {"v", "v2"}},
        {"AppOpenID", Reading(&Config::AppOpenID), {"o", "o2"}},
        {"MrecID", Reading(&Config::MrecID), {"r", "r2"}},
        {"UseExtraBannerFeatures", Reading(&Config::UseExtraBannerFeatures), {true, false}},
        {"UseExtraInterstitialFeatures", Reading(&Config::UseExtraInterstitialFeatures), {true, false}},
        {"UseExtraRewardedVideoFeatures", Reading(&Config::UseExtraRewardedVideoFeatures), {true, false}},
        {"BannerPlacement", Reading(&Config::BannerPlacement), {kTopRight, kCentered}},
        {"BannerVerticalOffset", Reading(&Config::BannerVerticalOffset), {40, -3}},
        {"FastBannerTimeout", Reading(&Config::FastBannerTimeout), {2.5f, 0.0f}},
        {"FirstInterstitialTimeout", Reading(&Config::FirstInterstitialTimeout), {3.5f, -1.0f}},
        {"InterstitialForceSwitchInterval", Reading(&Config::InterstitialForceSwitchInterval), {45.0f, 0.0f}},
        {"FirstRewardedVideoTimeout", Reading(&Config::FirstRewardedVideoTimeout), {4.5f, 0.0f}},
        {"RewardedVideoForceSwitchInterval", Reading(&Config::RewardedVideoForceSwitchInterval), {90.0f, -5.0f}},
        {"BannerInitialPollDelay", [](const Config& c) { return c.BannerInitialPollDelay; }, {3.0f, 7.0f}},
        {"BannerRevenuePollInterval", [](const Config& c) { return c.BannerRevenuePollInterval; }, {8.0f, 12.0f}},
        {"BannerForceSwitchInterval", [](const Config& c) { return c.BannerForceSwitchInterval; }, {15.0f, 25.0f}},
        {"UseFastBanner", Reading(&Config::UseFastBanner), {true, false}},
        {"UseBannerRevenueOptimization", Reading(&Config::UseBannerRevenueOptimization), {true, false}},
        {"UseInterstitialRevenueOptimization", Reading(&Config::UseInterstitialRevenueOptimization), {true, false}},
        {"UseRewardedVideoRevenueOptimization", Reading(&Config::UseRewardedVideoRevenueOptimization), {true, false}},
        {"FastBannerTimeoutEnabled", Reading(&Config::FastBannerTimeoutEnabled), {true, false}},
        {"UseFirstInterstitialTimeout", Reading(&Config::UseFirstInterstitialTimeout), {true, false}},
        {"InterstitialForceSwitchEnabled", Reading(&Config::InterstitialForceSwitchEnabled), {true, false}},
        {"UseFirstRewardedVideoTimeout", Reading(&Config::UseFirstRewardedVideoTimeout), {true, false}},
        {"RewardedVideoForceSwitchEnabled", Reading(&Config::RewardedVideoForceSwitchEnabled), {true, false}},
        {"BannerAdUnitIds", Reading(&Config::BannerAdUnitIds), {ValueList{"fb", "b"}, ValueList{"b2"}}},
        {"InterstitialAdUnitIds", Reading(&Config::InterstitialAdUnitIds), {ValueList{"fi", "i"}, ValueList{"i2"}}},
        {"RewardedVideoAdUnitIds", Reading(&Config::RewardedVideoAdUnitIds), {ValueList{"fv", "v"}, ValueList{"v2"}}},
    };
    // Fills in both spellings of the platform, so "_enable{Platform}ExtraBannerFeatures" becomes
    // "_enableIosExtraBannerFeatures" and "{platform}BannerPlacement" becomes
    // "androidBannerPlacement". A key without a placeholder comes back unchanged.
    const auto keyOf = [](std::string_view key, std::string_view platform, std::string_view title) {
        return engine::ReplaceAll(engine::ReplaceAll(key, "{platform}", platform), "{Platform}", title);
    };
    for (const std::size_t asset : {0u, 1u}) {
        engine::ValueMap stored;
        for (const auto& [key, values] : fields) {
            // The iOS value has to be stored first. A shared key such as "bannerInitialPollDelay"
            // is the same for both platforms, so the second Set replaces the first: for asset 0 it
            // holds 7 and then 3, the value the getter is expected to return.
            stored.Set(keyOf(key, "ios", "Ios"), values[1 - asset]);
            stored.Set(keyOf(key, "android", "Android"), values[asset]);
        }
        Config config;
        engine::LoadValue(config, stored, engine::LoadContext("case"));
        // A getter that read the iOS field by mistake would return the other column:
        // FastBannerTimeout would give 0 for asset 0 where 2.5 is expected. Running both assets
        // also catches a getter that returns a constant.
        for (const auto& [name, read, returns] : getters)
            EXPECT_EQ(read(config), returns[asset]) << name << " from asset " << asset;
    }
}

TEST_F(ApplovinServiceTest, TheIosFieldsTakeTheirRemoteValuesAndTheAndroidGettersKeepTheirOwn) {
    // Has to be set before StartAds, since the remote values are applied during the start. Four of
    // them are for iOS fields and one is for an Android field.
    World().remoteValues = engine::ValueMap{
        {"iosFastBannerTimeout", 2.5},     {"enableIosExtraBannerFeatures", false},
        {"iosBannerVerticalOffset", 40},   {"iosRewardedVideoForceSwitchInterval", 30.0},
        {"androidFastBannerTimeout", 7.0},
    };
    StartAds();
    // The iOS fields have no getters, so they are read from the configuration turned into a value,
    // under their stored keys.
    const engine::Value config = engine::ToValue(ServiceConfig());
    EXPECT_EQ(config["iosFastBannerTimeout"], 2.5f);
    EXPECT_EQ(config["_enableIosExtraBannerFeatures"], false);
    EXPECT_EQ(config["iosBannerVerticalOffset"], 40);
    EXPECT_EQ(config["_iosRewardedVideoForceSwitchInterval"], 30.0f);
    EXPECT_EQ(ServiceConfig().FastBannerTimeout(), 7.0f);
    // The remote false went to the iOS switch alone. In the same way the offset stays at 0 and not
    // 40, and the interval at 120 s and not 30.
    EXPECT_TRUE(ServiceConfig().UseExtraBannerFeatures());
    EXPECT_EQ(ServiceConfig().BannerVerticalOffset(), 0);
    EXPECT_EQ(ServiceConfig().RewardedVideoForceSwitchInterval(), 120.0f);
}

TEST_F(ApplovinServiceTest, StartsMaxAfterTheFirstResultOfConsentEvenAFailure) {
    ApplovinMediationService::Inject();
    // Starts the service by itself and before consent, which StartAds would have settled already.
    ApplovinMediationService::Instance().Initialize();
    Settle();
    EXPECT_THAT(Logged("DataUsageConsentManager is required for ApplovinMediationService. Will continue after "
                       "DataUsageConsentManager initialization"),
                SizeIs(1));
    // The key is handed over at once, but the SDK itself is not initialized until consent has
    // given a result.
    EXPECT_THAT(CallsTo("max", "InitializeSdk"), IsEmpty());
    EXPECT_THAT(CallsTo("max", "SetSdkKey"), SizeIs(1));

    DataUsageConsentManager::SetUserConsent(ZandrelGames::DataUsageConsent::UserResponse::Yes);
    // Makes the consent manager end in failure, which still counts as a result: the service must
    // go on then and not wait for ever.
    ConsentService().failsToStart = true;
    SetOnline(false);  // so that the area lookup fails too
    OpenConsentForm(Area::Safe);
    ASSERT_EQ(Start(ApplovinMediationService::Instance()), ZandrelGames::InitializationResult::Initialized);
    EXPECT_EQ(DataUsageConsentManager::Instance().State().Value(),
              ZandrelGames::InitializationResult::FailedToInitialize);
    // Exactly one call shows that the wait ended and that the second start did not initialize the
    // SDK again.
    EXPECT_THAT(CallsTo("max", "InitializeSdk"), SizeIs(1));
    EXPECT_NE(ApplovinMediationService::Instance().Banner(), nullptr);
}

// MAX may report its start on a thread of its own, as the stand-in does; what the service builds and tells the module
// then must still happen on the main thread, beside the frame that reads it.
TEST_F(ApplovinServiceTest, TakesTheStartOfMaxOnTheMainThreadWhereverItIsReported) {
    const std::thread::id mainThread = std::this_thread::get_id();
    std::vector<std::thread::id> heardOn;
    // The handler runs on whichever thread writes the line, so the id it stores tells where the
    // service handled the report from MAX.
    engine::Log::Written().Add([&heardOn](engine::LogSeverity, std::string_view text) {
        if (text.find("Initialized: True") != std::string_view::npos) heardOn.push_back(std::this_thread::get_id());
    });
    // Registered before the start, so that it is called when the module becomes ready.
    Orvex::Instance().WhenReady([&heardOn](auto) { heardOn.push_back(std::this_thread::get_id()); });
    StartAds();
    EXPECT_TRUE(Orvex::Instance().Ready());
    // One entry comes from the log line and one from the ready callback. An id of another thread,
    // or a third entry, fails the test.
    EXPECT_THAT(heardOn, ElementsAre(mainThread, mainThread));
}

TEST_F(ApplovinServiceTest, ATesterDeviceGetsTheDebuggersThatItsSettingsAskFor) {
    // Read once before the loop, because the cases below use it to put this device on the list.
    const std::string advertisingId = platform::DeviceInfo::Current().advertisingId;
    const struct {
        Texts testers;
        bool opensDebugger;
        const char* verdict;
        bool isTester;
    } cases[] = {
        {{"someone else"}, true, "Ad ID isn't in the testers list.", false},
        {{advertisingId}, false, "Ad ID is in the testers list.", true},
        {{"someone else", advertisingId}, true, "Ad ID is in the testers list.", true},
    };
    // The second case is a tester whose settings do not ask for the mediation debugger; the third
    // shows that the device may stand anywhere in the list.
    for (const auto& [testers, opensDebugger, verdict, isTester] : cases) {
        Relaunch();
        AllowAllFormats();
        // Testers are named remotely.
        engine::ValueList ids(testers.begin(), testers.end());
        // The list is sent as JSON text in a single remote value, not as a list.
        World().remoteValues.Set("adsTestDevices", engine::ToJson(ids));
        World().remoteValues.Set("openMediationDebuggerOnTestDevices", opensDebugger);
        StartAds();
        EXPECT_EQ(Orvex::IsTesterDevice(), isTester) << verdict;
        EXPECT_THAT(Logged(verdict), SizeIs(1)) << verdict;
        EXPECT_EQ(CallsTo("max", "SetCreativeDebuggerEnabled").back()["value"].AsBool(), isTester) << verdict;
        // The creative debugger follows from being a tester alone, while the mediation debugger
        // also needs the remote switch, so the first case opens nothing although its switch is on.
        EXPECT_THAT(CallsTo("max", "ShowMediationDebugger"), SizeIs(isTester && opensDebugger ? 1 : 0)) << verdict;
        // Both records outlive the relaunch. The second and third cases log the same verdict, so
        // without clearing the third would find it twice.
        m_calls.clear();
        m_log.clear();
    }
}

}  // namespace
}  // namespace tests
