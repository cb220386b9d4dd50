#include "engine/console/DebugConsole.h"
#include "platform/device/DeepLinks.h"
#include "platform/ports/firebase/FirebaseAnalytics.h"
#include "sdk/analytics/EventNames.h"
#include "sdk/analytics/Mirabo.h"
#include "sdk/analytics/MiraboUtility.h"
#include "sdk/analytics/interfaces/IGameAnalyticsService.h"
#include "sdk/analytics/services/AdjustAnalyticsService.h"
#include "sdk/analytics/services/AdjustAnalyticsServiceConfig.h"
#include "sdk/analytics/services/AdmostAnalyticsService.h"
#include "sdk/analytics/services/FirebaseAnalyticsService.h"
#include "tests/sdk/analytics/AnalyticsTest.h"

namespace {

using namespace ZandrelGames::MiraboModule;
using Catalogue = Generated::EventNames;

template <class Catalogue>
concept NamesLevel101 = requires { Catalogue::Level101Start; };
template <class Catalogue>
concept NamesLevel125 = requires { Catalogue::Level125Fail; };
template <class Catalogue>
concept NamesLevel1050 = requires { Catalogue::Level1050Complete; };
/// A bare `{}` could mean no parameters or an empty map, and a caller who meant one has been given the other.
template <class Service>
concept TakesBareBraces = requires(Service& service) { service.SendCustom("won", {}); };
template <class Service>
concept TakesBareBracesForAStandardEvent = requires(Service& service) { service.SendScreenView("shop", {}); };
using enum ZandrelGames::InitializationResult;
using testing::ElementsAre;
using testing::IsEmpty;
using ZandrelGames::FailureReason;
using ZandrelGames::DataUsageConsent::DataUsageConsentManager;

class MiraboTest : public tests::AnalyticsTest {
protected:
    MiraboTest() {
        Override("Config/MiraboConfig", R"({"events": {"won": {"token": "level_won", "adjustToken": "abc123",
                                                               "isConversionEvent": true, "conversionValue": 7},
                                                     "kept": {"token": "kept", "adjustToken": "kept",
                                                              "conversionValue": 4}}})");
    }

    static IAdjustAnalyticsService& Adjust() { return *Mirabo::Service<IAdjustAnalyticsService>(); }
    static IFirebaseAnalyticsService& Firebase() { return *Mirabo::Service<IFirebaseAnalyticsService>(); }
    static IEngineAnalyticsService& Engine() { return *Mirabo::Service<IEngineAnalyticsService>(); }

    void StartMirabo() {
        SettleConsent();
        ASSERT_EQ(Start(Mirabo::Instance()), Initialized);
    }

    std::vector<std::string> EventNames(std::string_view vendor) const {
        std::vector<std::string> names;
        for (const Value& call : CallsTo(vendor)) {
            if (call["name"].IsString()) names.push_back(call["name"].AsString());
        }
        return names;
    }

    static void Answer(bool granted) {
        ConsentService().Choose(
            {{"Jy6PlrM3", granted}, {"diWdt4yLB", granted}, {"cE0B0wy4Z", granted}, {"ocv9HNX_g", granted}},
            ConsentString(granted ? 5 : 1));
    }

    void ExpectVendorsWereTold(bool granted) const {
        const Value answer = granted;
        const char* flag = granted ? "1" : "0";
        EXPECT_EQ(LastCall("firebase", "SetAnalyticsCollectionEnabled")["enabled"], answer);
        EXPECT_EQ(LastCall("firebase", "SetCrashlyticsCollectionEnabled")["enabled"], answer);
        for (const char* type : {"analyticsStorage", "adStorage", "adUserData", "adPersonalization"}) {
            EXPECT_EQ(LastCall("firebase", "SetConsent")[type], answer) << type;
        }
        EXPECT_EQ(LastCall("adjust", "TrackMeasurementConsent")["granted"], answer);
        EXPECT_EQ(LastCall("adjust", "TrackGranularOptions")["options"],
                  Value(ValueMap{{"eea", "1"}, {"ad_personalization", flag}, {"ad_user_data", flag}}));
        EXPECT_EQ(LastCall("adjust", "TrackPartnerSharing")["partner"], Value("facebook"));
        EXPECT_EQ(LastCall("adjust", "TrackPartnerSharing")["allowed"]["events"], answer);
    }
};

TEST_F(MiraboTest, NothingStartsBeforeTheConsentResultAndARefusalReachesEachVendor) {
    DataUsageConsentManager::SetUserConsent(ZandrelGames::DataUsageConsent::UserResponse::No);
    OpenConsentForm();
    Mirabo::Instance().Initialize();
    Firebase().SendCustom("won");
    RunFor(30);
    for (const Value& call : m_calls) {
        EXPECT_THAT(call["call"].AsString(), testing::AnyOf("CheckAndFixDependencies", "Initialize"));
    }

    Answer(false);
    ASSERT_TRUE(RunUntil([] { return Mirabo::Instance().Ready(); }));
    ExpectVendorsWereTold(false);
    EXPECT_EQ(LastCall("admost", "Start")["UserConsent"], Value("0"));
    EXPECT_EQ(LastCall("admost", "Start")["SubjectToGDPR"], Value("1"));
    EXPECT_EQ(LastCall("admost", "Start")["SubjectToCCPA"], Value("0"));

    Answer(true);
    ExpectVendorsWereTold(true);
    EXPECT_THAT(EventNames("firebase"), IsEmpty()) << "what was refused is not sent later";
}

TEST_F(MiraboTest, AnUnknownAnswerDeniesFirebaseAndLeavesAdjustAlone) {
    OpenConsentForm(Area::California);
    ConsentService().Choose({}, "");
    ASSERT_EQ(Start(Mirabo::Instance()), Initialized);
    EXPECT_EQ(LastCall("firebase", "SetAnalyticsCollectionEnabled")["enabled"], Value(false));
    EXPECT_THAT(CallsTo("adjust", "TrackMeasurementConsent"), IsEmpty());
    EXPECT_THAT(CallsTo("adjust", "TrackPartnerSharing"), IsEmpty());
    EXPECT_EQ(LastCall("adjust", "TrackGranularOptions")["options"], Value(ValueMap{{"eea", "0"}}));
    EXPECT_EQ(LastCall("admost", "Start")["SubjectToCCPA"], Value("1"));
}

TEST_F(MiraboTest, EarlySendsArriveInOrderUnderTheirTokensWithTheirTypes) {
    const ValueMap parameters{{"count", 3}, {"time", 1.5f}, {"name", "x"}, {"flag", true}, {"nothing", nullptr}};
    for (IAnalyticsService* service : std::array<IAnalyticsService*, 3>{&Adjust(), &Firebase(), &Engine()}) {
        service->SendCustom("unlisted");
        service->SendCustom("");
        service->SendCustom("won", parameters);
    }
    RunFor(1);
    for (const char* vendor : {"adjust", "firebase", "engine"}) EXPECT_THAT(EventNames(vendor), IsEmpty());

    StartMirabo();
    EXPECT_THAT(EventNames("adjust"), ElementsAre("unlisted", "abc123"));
    EXPECT_THAT(EventNames("firebase"), ElementsAre("unlisted", "level_won"));
    EXPECT_THAT(EventNames("engine"), ElementsAre("unlisted", "level_won"));
    EXPECT_EQ(LastCall("adjust", "TrackEvent")["parameters"],
              Value(ValueMap{{"count", "3"}, {"time", "1.5"}, {"name", "x"}, {"flag", "True"}, {"nothing", ""}}));
    EXPECT_EQ(LastCall("firebase", "LogEvent")["parameters"],
              Value(ValueMap{{"count", std::int64_t{3}}, {"time", 1.5}, {"name", "x"}}));
    EXPECT_EQ(LastCall("engine", "CustomEvent")["parameters"], Value(parameters));
    EXPECT_EQ(CountLogged("Event unlisted not found in Mirabo.Config.events. Returning unlisted."), 3);
}

TEST_F(MiraboTest, FirebaseTakesSignedNumbersAndTextAndCastsUnsignedOnesWithAWarning) {
    const struct {
        Value given;
        Value sent;  // none when it is left out
        const char* logged;
    } cases[] = {
        {std::int32_t{-3}, std::int64_t{-3}, nullptr},
        {std::int64_t{1} << 40, std::int64_t{1} << 40, nullptr},
        {2.5f, 2.5, nullptr},
        {"text", "text", nullptr},
        {std::uint32_t{7}, std::int64_t{7}, "Parameter p is uint. Casted to int"},
        {std::uint32_t{1} << 31, std::int64_t{-(std::int64_t{1} << 31)}, "Parameter p is uint. Casted to int"},
        {~std::uint64_t{0}, std::int64_t{-1}, "Parameter p is ulong. Casted to long"},
        {std::int16_t{5}, {}, "Parameter p isn't int, float, long, double or string. Thus it won't be sent"},
        {true, {}, "Parameter p isn't int, float, long, double or string. Thus it won't be sent"},
    };
    StartMirabo();
    for (const auto& [given, sent, logged] : cases) {
        m_log.clear();
        Firebase().SendCustom("won", ValueMap{{"p", given}, {"after", 1}});
        const Value parameters = LastCall("firebase", "LogEvent")["parameters"];
        EXPECT_EQ(parameters["p"], sent) << given.ToString();
        EXPECT_EQ(parameters["after"], Value(std::int64_t{1})) << "the rest goes out all the same";
        EXPECT_EQ(CountLogged(logged ? logged : "Parameter p"), logged ? 1 : 0) << given.ToString();
    }
}

TEST_F(MiraboTest, TheLogTellsAnEmptyParameterMapFromNone) {
    static_assert(!TakesBareBraces<IAnalyticsService> && !TakesBareBraces<AdjustAnalyticsService>);
    static_assert(!TakesBareBracesForAStandardEvent<IEngineAnalyticsService>);
    LogEverything();
    Relaunch();
    StartMirabo();
    // What each send logs without parameters, with an empty map and with a map of one entry.
    const struct {
        const char* send;
        std::function<void(const Parameters&)> call;
        const char* none;
        const char* empty;
        const char* one;
    } cases[] = {
        {"Adjust SendCustom", [](const Parameters& p) { Adjust().SendCustom("won", p); },
         "Send custom event: won (abc123)", "Parameters:\n", "Parameters:\ncount: 3\n"},
        {"Engine SendCustom", [](const Parameters& p) { Engine().SendCustom("won", p); }, "SendCustom\n",
         "SendCustom\nParameters:\n", "SendCustom\nParameters:\ncount: 3\n"},
        {"Firebase SendCustom", [](const Parameters& p) { Firebase().SendCustom("won", p); }, "SendCustom (won)",
         "SendCustom (won\nParameters:\n)", "SendCustom (won\nParameters:\n[count, 3]\n)"},
        {"Firebase SendAppOpen", [](const Parameters& p) { Firebase().SendAppOpen(p); }, "SendAppOpen (app_open)",
         "SendAppOpen (app_open\nParameters:\n)", "SendAppOpen (app_open\nParameters:\n[count, 3]\n)"},
        {"Firebase SendTutorialBegin", [](const Parameters& p) { Firebase().SendTutorialBegin(p); },
         "SendTutorialBegin (tutorial_begin)", "SendTutorialBegin (tutorial_begin\nParameters:\n)",
         "SendTutorialBegin (tutorial_begin\nParameters:\n[count, 3]\n)"},
        {"Firebase SendTutorialEnd", [](const Parameters& p) { Firebase().SendTutorialEnd(p); },
         "SendTutorialEnd (tutorial_complete)", "SendTutorialEnd (tutorial_complete\nParameters:\n)",
         "SendTutorialEnd (tutorial_complete\nParameters:\n[count, 3]\n)"},
    };
    for (const auto& [send, call, none, empty, one] : cases) {
        m_log.clear();
        call(std::nullopt);
        EXPECT_EQ(CountLogged(none), 1) << send;
        EXPECT_EQ(CountLogged("Parameters:"), 0) << send << " was given none";
        call(ValueMap{});
        EXPECT_EQ(CountLogged(empty), 1) << send << " was given an empty map";
        call(ValueMap{{"count", 3}});
        EXPECT_EQ(CountLogged(one), 1) << send;
    }
}

TEST_F(MiraboTest, PredefinedEventsCarryTheirStandardParametersFirst) {
    StartMirabo();
    Firebase().SendLevelEnd("12", true, {{"Remained_Arrow", 2.0f}});
    EXPECT_EQ(engine::ToJson(LastCall("firebase", "LogEvent")["parameters"]),
              R"({"level_name":"12","success":"True","Remained_Arrow":2.0})");
    Firebase().SendEarnVirtualCurrency("coins", 5);
    EXPECT_EQ(LastCall("firebase", "LogEvent")["parameters"]["value"], Value(std::int64_t{5}));
    EXPECT_THAT(EventNames("firebase"), ElementsAre("level_end", "earn_virtual_currency"));

    Engine().SendLevelEnd(3, "Dunes03");
    EXPECT_EQ(LastCall("engine", "StandardEvent")["parameters"], Value(ValueMap{{"index", 3}}));
    Engine().SendLevelStart({}, "Dunes03");
    EXPECT_EQ(LastCall("engine", "StandardEvent")["parameters"], Value(ValueMap{{"name", "Dunes03"}}));
}

TEST_F(MiraboTest, ASendThatFirebaseRefusesIsTriedOnceMoreWhenItIsReady) {
    struct Reluctant : platform::FirebaseAnalytics {
        std::vector<std::string> tried;

        void SetAnalyticsCollectionEnabled(bool) override {}
        void SetConsent(const Consent&) override {}
        void SetUserId(const std::string&) override {}
        void SetUserProperty(const std::string&, const std::string&) override {}
        void LogEvent(const std::string& name, const Parameters&) override {
            tried.push_back(name);
            throw std::runtime_error("not now");
        }
    };
    auto installed = std::make_unique<Reluctant>();
    const Reluctant& sdk = *installed;
    platform::Port<platform::FirebaseAnalytics>::Install(std::move(installed));
    Firebase().SendTutorialBegin();
    EXPECT_THAT(sdk.tried, ElementsAre("tutorial_begin"));
    StartMirabo();
    EXPECT_THAT(sdk.tried, ElementsAre("tutorial_begin", "tutorial_begin"));
}

TEST_F(MiraboTest, AdRevenueNeedsAKnownMediatorAndSomeRevenue) {
    StartMirabo();
    const std::tuple<const char*, double, Value> cases[] = {{"AppLovin MAX", 0.01, "applovin_max_sdk"},
                                                            {"ADMOB", 0.01, "admob_sdk"},
                                                            {"Other", 0.01, {}},
                                                            {"AppLovin", 0, {}}};
    for (const auto& [mediator, revenue, source] : cases) {
        m_calls.clear();
        Adjust().SendAdRevenue(revenue, "network", "unit", "placement", mediator, "USD");
        EXPECT_EQ(LastCall("adjust", "TrackAdRevenue")["source"], source) << mediator;
    }
    Adjust().SendECPMEvent("won", 1.25, "USD");
    EXPECT_EQ(LastCall("adjust", "TrackEvent")["revenue"], Value(1.25));
}

TEST_F(MiraboTest, TheAttributionIdReachesTheOtherVendorsAndTheTokenNeverTheLog) {
    LogEverything();
    Override("Config/AdjustAnalyticsServiceConfig", R"({"AdjustLogLevel": "Verbose"})");
    Relaunch();
    EXPECT_EQ(Adjust().GetAttribution().costAmount, 0.0);
    StartMirabo();
    RunFor(2);
    const Value id = AdjustAnalyticsService::AdjustID();
    EXPECT_NE(id, Value(""));
    EXPECT_EQ(LastCall("firebase", "SetUserId")["userId"], id);
    EXPECT_EQ(LastCall("firebase", "SetCrashlyticsUserId")["userId"], id);
    EXPECT_EQ(LastCall("admost", "SetAdjustUserId")["userId"], id);
    EXPECT_EQ(CountLogged("AppToken: ****"), 1);
    EXPECT_EQ(CountLogged("Starting with app token ****"), 1) << "the SDK's own lines are masked too";
    EXPECT_EQ(CountLogged(AdjustAnalyticsService::ServiceConfig().androidAppToken), 0);

    Relaunch();
    EXPECT_EQ(Value(AdjustAnalyticsService::AdjustID()), id) << "it is stored";
    StartMirabo();
    RunFor(1);
    EXPECT_EQ(LastCall("engine", "SetExternalUserId")["userId"], id);
}

TEST_F(MiraboTest, AdjustTakesTheFacebookAppIdFromTheFacebookSettings) {
    const struct {
        const char* settings;
        const char* passed;
        int logged;
    } cases[] = {
        {R"({"appId": "1234567890"})", "1234567890", 1},
        {R"({"appId": "  "})", "", 0},
    };
    for (const auto& [settings, passed, logged] : cases) {
        LogEverything();
        Override("Config/FacebookSettings", settings);
        Relaunch();
        m_log.clear();
        StartMirabo();
        EXPECT_EQ(LastCall("adjust", "Start")["facebookAppId"], Value(passed)) << settings;
        EXPECT_EQ(CountLogged("Setting Facebook App Id: 1234567890"), logged) << settings;
    }
}

TEST_F(MiraboTest, AdjustFollowsPauseNetworkAndLinks) {
    StartMirabo();
    EXPECT_THAT(CallsTo("adjust", "SetPaused"), IsEmpty());
    for (const bool away : {true, false}) {
        engine::Application::SetFocused(!away);
        SetOnline(!away);
        EXPECT_EQ(LastCall("adjust", "SetPaused")["paused"], Value(away));
        EXPECT_EQ(LastCall("adjust", "SetOfflineMode")["offline"], Value(away));
    }
    platform::DeepLinks::Activated().Raise("backblast://shop");
    EXPECT_EQ(LastCall("adjust", "AppWillOpenUrl")["url"], Value("backblast://shop"));
}

TEST_F(MiraboTest, AFailedDeliveryIsLoggedWithWhetherItIsRetried) {
    LogEverything();
    RelaunchWith(R"({"vendors": {"adjust": {"mode": "Fail"}}})");
    StartMirabo();
    Adjust().SendCustom("won");
    RunFor(1);
    const auto linesAfter = [this](std::string_view heading) {
        constexpr std::string_view kLogger = "Mirabo-Adjust: ";
        constexpr std::string_view kFields[] = {"Message",    "Timestamp", "Adid",        "EventToken",
                                                "CallbackId", "WillRetry", "JsonResponse"};
        std::vector<std::string> labels;
        bool found = false;
        for (const LogEntry& entry : m_log) {
            const std::size_t start = entry.text.find(kLogger);
            if (start == std::string::npos) continue;
            const std::string line = entry.text.substr(start + kLogger.size());
            const std::string label = line.substr(0, line.find(": "));
            if (line.starts_with(heading)) {
                found = true;
            } else if (found && std::ranges::count(kFields, label) > 0) {
                labels.push_back(label);
            } else if (found) {
                break;
            }
        }
        return labels;
    };
    EXPECT_THAT(linesAfter("Session tracking failed!"),
                ElementsAre("Message", "Timestamp", "WillRetry", "JsonResponse"));
    EXPECT_THAT(linesAfter("Event tracking failed!"),
                ElementsAre("Message", "Timestamp", "EventToken", "JsonResponse", "WillRetry"))
        << "neither has a device id before a session went through";
}

TEST_F(MiraboTest, SilentVendorsEndInATimeOutAndTheModuleStillSucceeds) {
    RelaunchWith(R"({"vendors": {"firebase": {"mode": "Silent"}, "admost": {"delay": 15}}})");
    StartMirabo();
    EXPECT_NEAR(Mirabo::Instance().InitializationDuration(), 10, 0.1);
    EXPECT_EQ(FirebaseAnalyticsService::Instance().FailureReason(), FailureReason::Timeout);
    EXPECT_FALSE(AdmostAnalyticsService::Instance().Ready());
    RunFor(6);
    EXPECT_TRUE(AdmostAnalyticsService::Instance().Ready()) << "a late answer still counts";
}

TEST_F(MiraboTest, FailingVendorsAndMissingSettingsFailOnlyTheirOwnService) {
    WriteAsset("Config/AdjustAnalyticsServiceConfig.json", "{}");
    RelaunchWith(
        R"({"vendors": {"firebase": {"mode": "Fail"}, "admost": {"mode": "Fail"}, "engine": {"mode": "Fail"}}})");
    Adjust().SendCustom("won");
    StartMirabo();
    EXPECT_EQ(FirebaseAnalyticsService::Instance().FailureReason(), FailureReason::ThirdParty);
    EXPECT_EQ(AdjustAnalyticsService::Instance().FailureReason(), FailureReason::InvalidConfig);
    EXPECT_THAT(CallsTo("adjust"), IsEmpty());
    EXPECT_THAT(CallsTo("firebase", "SetCrashlyticsCollectionEnabled"), IsEmpty());
    EXPECT_EQ(CountLogged("Initialization failed with reason: ThirdParty"), 4) << "three bridges and one service";
}

TEST_F(MiraboTest, StartedOfflineItDeliversWhenTheNetworkReturns) {
    SetOnline(false);
    SettleConsent();
    EXPECT_EQ(Start(Mirabo::Instance()), FailedToInitialize);
    Adjust().SendCustom("won");
    SetOnline(true);
    EXPECT_THAT(EventNames("adjust"), ElementsAre("abc123"));
}

TEST_F(MiraboTest, ThePanelShowsEachServiceAndAPlaceholderOnlyWarns) {
    engine::DebugConsole::Start();
    StartMirabo();
    RunFor(6);
    EXPECT_EQ(engine::DebugConsole::Find("Mirabo/AdjustAnalyticsService")->read(), Value(true));
    EXPECT_EQ(engine::DebugConsole::Find("Mirabo/NullGameAnalyticsService")->read(), Value(false));
    EXPECT_TRUE(engine::DebugConsole::Find("Solvane/FirebaseRemoteConfigService"));
    Mirabo::Service<IGameAnalyticsService>()->SendDesignEvent("shot");
    EXPECT_EQ(CountLogged("NullGameAnalyticsService: You are using game analytics service without importing it!"), 1);
}

TEST_F(MiraboTest, TheNamesThatAreBuiltHaveRowsInAValidTable) {
    const std::pair<std::string, const char*> names[] = {
        {MiraboUtility::GetLevelEventName(12, "start"), "level12_start"},
        {MiraboUtility::GetECPMEventName(100), "ecpmGreaterThan100"},
        {MiraboUtility::GetCumulativeRevenueEventName(50), "cumulativeRevenueGreaterThan50"},
        {MiraboUtility::GetCumulativeRevenueCountEventName(50), "cumulativeRevenueCountGreaterThan50"},
        {MiraboUtility::GetAdImpressionCountEventName(30), "adimpsx30"},
    };
    for (const auto& [built, expected] : names) {
        EXPECT_EQ(built, expected);
        EXPECT_TRUE(Mirabo::Config().events.contains(built)) << built;
    }
    EXPECT_EQ(Mirabo::Config().ValidateEvents().text, "");

    Mirabo::Config().DefaultLevelEventFormatter = "D3";
    EXPECT_EQ(MiraboUtility::GetLevelEventName(12, "fail"), "level012_fail");
}

TEST_F(MiraboTest, ALevelOfAnyWidthIsWrittenWhole) {
    const auto built = [] {
        return std::vector<std::string>{
            MiraboUtility::GetLevelEventName(std::int32_t{-3}, "fail"),
            MiraboUtility::GetLevelEventName(std::numeric_limits<std::uint32_t>::max(), "start"),
            MiraboUtility::GetLevelEventName(std::numeric_limits<std::int64_t>::min(), "start"),
            MiraboUtility::GetLevelEventName(std::numeric_limits<std::uint64_t>::max(), "complete"),
        };
    };
    EXPECT_THAT(built(), ElementsAre("level-3_fail", "level4294967295_start", "level-9223372036854775808_start",
                                     "level18446744073709551615_complete"));
    Mirabo::Config().DefaultLevelEventFormatter = "D3";
    EXPECT_THAT(built(), ElementsAre("level-003_fail", "level4294967295_start", "level-9223372036854775808_start",
                                     "level18446744073709551615_complete"));
}

TEST_F(MiraboTest, EveryRowHandsBackItsConversionValueAndOnlyAConversionEventSaysSo) {
    const struct {
        const char* name;
        bool isConversion;
        int value;
    } cases[] = {{"won", true, 7}, {"kept", false, 4}, {"unlisted", false, 0}, {"", false, 0}};
    for (const auto& [name, isConversion, value] : cases) {
        int handedBack = -1;
        EXPECT_EQ(MiraboUtility::TryGetConversionValue(name, handedBack), isConversion) << name;
        EXPECT_EQ(handedBack, value) << name;
        EXPECT_EQ(MiraboUtility::IsConversionEvent(name), isConversion) << name;
        EXPECT_EQ(MiraboUtility::ConversionValue(name), value) << name;
    }
}

TEST_F(MiraboTest, TheCatalogueNamesTheFourEventsOfEachLevelThatHasThem) {
    static_assert(!NamesLevel101<Catalogue> && !NamesLevel125<Catalogue> && !NamesLevel1050<Catalogue>);
    const struct {
        std::string_view constant;
        int level;
        const char* type;
    } cases[] = {
        {Catalogue::Level1Start, 1, "start"},         {Catalogue::Level12Fail, 12, "fail"},
        {Catalogue::Level100Restart, 100, "restart"}, {Catalogue::Level150Complete, 150, "complete"},
        {Catalogue::Level950Start, 950, "start"},     {Catalogue::Level1000Restart, 1000, "restart"},
    };
    for (const auto& [constant, level, type] : cases)
        EXPECT_EQ(constant, MiraboUtility::GetLevelEventName(level, type));
    EXPECT_EQ(Catalogue::All.size(), 472u) << "100 levels, then every 50th up to 1000, four events each";
    EXPECT_EQ(std::set<std::string_view>(Catalogue::All.begin(), Catalogue::All.end()).size(), 472u);
}

TEST_F(MiraboTest, ValidationListsEveryProblemAndKeepsTheGravestKind) {
    // The rows are checked in the order they were written in.
    MiraboConfig config;
    engine::LoadValue(config, engine::ParseJson(R"({"events": {
        "c": {"token": "", "adjustToken": "c", "_overrideAdjustTokenForIOS": true},
        "b": {},
        " a": {"token": "a", "adjustToken": "a "}}})"),
                      engine::LoadContext("MiraboConfig"));
    const EventProblems problems = config.ValidateEvents();
    EXPECT_EQ(problems.kind, EventProblems::Kind::Error);
    EXPECT_EQ(problems.text, R"(
[WARNING] The token of item "c" is empty.
[WARNING] Override token for IOS is selected yet Adjust IOS Token of item "c" is empty.
[WARNING] The adjust token and token of item "b" is empty.
[ERROR] The item " a" ends or starts with a space.
[ERROR] The adjust token of item " a" ends or starts with a space character.)");
}

}  // namespace
