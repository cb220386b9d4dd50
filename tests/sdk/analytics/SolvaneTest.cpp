#include "platform/ports/firebase/FirebaseRemoteConfig.h"
#include "sdk/analytics/remoteconfig/AdmostRemoteConfigService.h"
#include "sdk/analytics/remoteconfig/FirebaseRemoteConfigService.h"
#include "sdk/analytics/remoteconfig/Solvane.h"
#include "sdk/foundation/startup/GameConfig.h"
#include "sdk/foundation/storage/Kopple.h"
#include "tests/sdk/analytics/AnalyticsTest.h"

namespace {

using namespace ZandrelGames::SolvaneModule;
using enum ZandrelGames::InitializationResult;
using testing::IsEmpty;
using ZandrelGames::FailureReason;

enum class Corner { Left, Middle, Right };

struct Offer {
    int price = 1;
    std::string title = "none";

    static void Describe(engine::Fields<Offer>& fields) {
        fields.Add("price", &Offer::price);
        fields.Add("title", &Offer::title);
    }
};

struct Tuning {
    bool flag = false;
    int count = 1;
    std::int64_t big = 2;
    float ratio = 0.1f;
    std::string text = "asset";
    Corner corner = Corner::Middle;
    Offer offer;

    static void Describe(engine::Fields<Tuning>& fields) {
        fields.Add("flag", &Tuning::flag).Remote("flag");
        fields.Add("count", &Tuning::count).Remote("count");
        fields.Add("big", &Tuning::big).Remote("big");
        fields.Add("ratio", &Tuning::ratio).Remote("ratio");
        fields.Add("text", &Tuning::text).Remote("text");
        fields.Add("corner", &Tuning::corner).Remote("corner");
        fields.Add("offer", &Tuning::offer).Remote("offer");
    }
};

constexpr const char* kServing = R"({"remoteValues": {"flag": true, "count": "7", "big": 5000000000, "ratio": 0.3,
    "text": "remote", "corner": 2, "offer": {"price": 9, "title": "sale"}}})";
const Tuning kServed{true, 7, 5'000'000'000, 0.3f, "remote", Corner::Right, {9, "sale"}};

class SolvaneTest : public tests::AnalyticsTest {
protected:
    SolvaneTest() { UseProvider("FirebaseRemoteConfigService"); }

    void OnLaunch() override {
        AnalyticsTest::OnLaunch();
        m_tuning = std::make_shared<Tuning>();
        Solvane::RegisterConfig(m_tuning);
    }

    void UseProvider(const char* provider) {
        ValueMap providers;
        for (const engine::Field& field : engine::SchemaOf<Tuning>().Fields())
            providers.Set(field.RemoteKey(), provider);
        Override("Config/SolvaneConfig", engine::ToJson(ValueMap{{"settingProviderMap", providers}}));
    }

    void Run(std::string_view standIns) {
        RelaunchWith(standIns);
        SettleConsent();
        ASSERT_EQ(Start(Solvane::Instance()), Initialized);
    }

    Value Tuned() const { return engine::ToValue(*m_tuning); }

    Asset<Tuning> m_tuning;
};

class EitherProviderTest : public SolvaneTest, public testing::WithParamInterface<const char*> {
protected:
    EitherProviderTest() { UseProvider(GetParam()); }
};

INSTANTIATE_TEST_SUITE_P(, EitherProviderTest,
                         testing::Values("FirebaseRemoteConfigService", "AdmostRemoteConfigService"));

TEST_P(EitherProviderTest, AValueReachesItsFieldOutlastsAFailedFetchAndGoesWithTheVersion) {
    const char* failing =
        R"({"vendors": {"firebase": {"mode": "Fail", "only": ["Fetch"]}, "admost": {"mode": "Fail"}}})";
    Run("{}");
    EXPECT_EQ(Tuned(), engine::ToValue(Tuning()));
    Run(kServing);
    EXPECT_EQ(Tuned(), engine::ToValue(kServed));
    Run(failing);
    EXPECT_EQ(Tuned(), engine::ToValue(kServed));
    Override("Config/Application", R"({"version": "99.0"})");
    Run(failing);
    EXPECT_EQ(Tuned(), engine::ToValue(Tuning()));
}

TEST_P(EitherProviderTest, AnUnsuitableValueIsLoggedAndLeavesTheFieldAsItWas) {
    // The count is 2^32 + 3: cut to 32 bits it would read 3, a number that nobody served.
    Run(kServing);
    Run(R"({"remoteValues": {"flag": "perhaps", "count": 4294967299, "big": 1.5, "ratio": "nan", "corner": 3,
                             "offer": {"price": 5, "title": []}}})");
    EXPECT_EQ(Tuned(), engine::ToValue(kServed));
    EXPECT_EQ(CountLogged("Couldn't update cache"), 5);
    EXPECT_EQ(CountLogged("Couldn't parse offer"), 1);
}

TEST_F(SolvaneTest, NoProviderIsAskedBeforeTheConsentResult) {
    OpenConsentForm();
    EXPECT_EQ(Start(Solvane::Instance()), std::nullopt);
    EXPECT_THAT(CallsTo("firebase", "Fetch"), IsEmpty());
    ConsentService().Choose({}, "");
    EXPECT_TRUE(RunUntil([] { return Solvane::Instance().Ready(); }, 1));
}

TEST_F(SolvaneTest, AFailedStepIsCountedButTheLaterStepsRunAndTheProviderEndsInitialized) {
    const struct {
        const char* mode;
        const char* call;
        std::optional<FailureReason> reason;  // none when no step failed
        double seconds;
        bool activates;
    } cases[] = {
        {"Fail", "SetConfigSettings", FailureReason::ThirdParty, 0, false},
        {"Fail", "SetDefaults", std::nullopt, 0, true},
        {"Fail", "Fetch", FailureReason::ThirdParty, 0, false},
        {"Fail", "Activate", FailureReason::ThirdParty, 0, true},
        {"Silent", "SetConfigSettings", FailureReason::Timeout, 5, false},
        {"Silent", "SetDefaults", FailureReason::Timeout, 5, false},
        {"Silent", "Fetch", FailureReason::Timeout, 5, false},
    };
    int version = 1;
    for (const auto& [mode, call, reason, seconds, activates] : cases) {
        SCOPED_TRACE(Format("{0} {1}", mode, call));
        // A new version each time, so that no case starts from what the one before cached.
        Override("Config/Application", Format(R"({{"version": "2.{0}"}})", version++));
        const ValueMap firebase{{"mode", mode}, {"only", ValueList{call}}};
        m_log.clear();
        Run(engine::ToJson(
            engine::Merged(engine::ParseJson(kServing), ValueMap{{"vendors", ValueMap{{"firebase", firebase}}}})));
        EXPECT_NEAR(Solvane::Instance().InitializationDuration(), seconds, 0.5);
        EXPECT_EQ(CountLogged("FirebaseRemoteConfigService; Status: FailedToInitialize"), reason ? 1 : 0);
        RunFor(11);
        EXPECT_EQ(FirebaseRemoteConfigService::Instance().State().Value(), Initialized);
        EXPECT_EQ(FirebaseRemoteConfigService::Instance().FailureReason(), reason.value_or(FailureReason::Unknown));
        EXPECT_EQ(CallsTo("firebase", "Fetch").size(), 1u);
        EXPECT_EQ(CallsTo("firebase", "Activate").size(), activates ? 1u : 0u);
        EXPECT_EQ(Tuned(), engine::ToValue(reason ? Tuning() : kServed));
    }
}

TEST_F(SolvaneTest, WithoutTheFirebaseBridgeTheProviderFailsAndAsksFirebaseNothing) {
    const struct {
        const char* mode;
        FailureReason reason;
        double seconds;
    } cases[] = {{"Fail", FailureReason::ThirdParty, 0}, {"Silent", FailureReason::Timeout, 10}};
    for (const auto& [mode, reason, seconds] : cases) {
        SCOPED_TRACE(mode);
        const ValueMap firebase{{"mode", mode}, {"only", ValueList{"CheckAndFixDependencies"}}};
        Run(engine::ToJson(
            engine::Merged(engine::ParseJson(kServing), ValueMap{{"vendors", ValueMap{{"firebase", firebase}}}})));
        EXPECT_NEAR(Solvane::Instance().InitializationDuration(), seconds, 0.5);
        RunFor(11);
        EXPECT_EQ(FirebaseRemoteConfigService::Instance().State().Value(), FailedToInitialize);
        EXPECT_EQ(FirebaseRemoteConfigService::Instance().FailureReason(), reason);
        EXPECT_THAT(CallsTo("firebase", "SetDefaults"), IsEmpty());
        EXPECT_EQ(Tuned(), engine::ToValue(Tuning()));
    }
}

TEST_F(SolvaneTest, AnswersThatComeAfterTheTimeOutChangeNoField) {
    Run(R"({"remoteValues": {"count": 7}, "vendors": {"firebase": {"delay": 6}, "admost": {"delay": 11}}})");
    EXPECT_EQ(AdmostRemoteConfigService::Instance().FailureReason(), FailureReason::Timeout);
    EXPECT_EQ(FirebaseRemoteConfigService::Instance().FailureReason(), FailureReason::Timeout);
    RunFor(30);
    // Each call outlasted its wait; the chain ran to its end all the same, and took none of the late answers.
    EXPECT_TRUE(FirebaseRemoteConfigService::Instance().Ready());
    EXPECT_THAT(CallsTo("firebase", "Activate"), IsEmpty());
    EXPECT_EQ(m_tuning->count, 1);
}

TEST_F(SolvaneTest, AfterAnOfflineStartFreshValuesWaitForTheNextLaunch) {
    Run(kServing);
    RelaunchWith(R"({"remoteValues": {"count": 8}})");
    SetOnline(false);
    SettleConsent();
    EXPECT_EQ(Start(Solvane::Instance()), FailedToInitialize);
    EXPECT_EQ(m_tuning->count, 1);

    SetOnline(true);
    ASSERT_TRUE(RunUntil([] { return Solvane::Instance().Ready(); }));
    EXPECT_EQ(m_tuning->count, 7);
    Run(R"({"vendors": {"firebase": {"mode": "Fail"}}})");
    EXPECT_EQ(m_tuning->count, 8);
}

TEST_F(SolvaneTest, ACacheEntryOfAnotherTypeIsRebuiltFromTheField) {
    const struct {
        const char* key;
        std::function<void()> store;
        int readdings;
        const char* why;
    } cases[] = {
        {"count", [] { Solvane::Cache().Set("count", std::string("seven")); }, 1, "text in a whole number"},
        {"count", [] { Solvane::Cache().Set("count", std::int64_t{7}); }, 1, "a long in an int"},
        {"corner", [] { Solvane::Cache().Set("corner", std::int64_t{2}); }, 0, "an enumeration takes only an int"},
    };
    for (const auto& [key, store, readdings, why] : cases) {
        Run("{}");
        store();
        Solvane::Cache().Save();
        m_log.clear();
        Run("{}");
        EXPECT_EQ(Tuned(), engine::ToValue(Tuning())) << why;
        EXPECT_EQ(CountLogged(Format("Re-adding {0} to cache", key)), readdings) << why;
        EXPECT_EQ(Solvane::Cache().Get<int>(key), engine::ToValue(Tuning())[key].AsInt()) << why;
    }
}

TEST_F(SolvaneTest, AKeyWithoutAWorkingProviderIsNeverSynced) {
    Override("Config/SolvaneConfig", R"({"settingProviderMap": {"count": " ", "text": "Nobody"}})");
    Run(kServing);
    EXPECT_EQ(m_tuning->count, 1);
    EXPECT_EQ(m_tuning->text, "asset");
    EXPECT_TRUE(m_tuning->flag);
    EXPECT_EQ(CountLogged(R"(Remote setting field "count" doesn't have a provider)"), 1);
    EXPECT_EQ(CountLogged(R"(Remote setting field "text" has an invalid provider! (provider: Nobody))"), 1);
}

TEST_F(SolvaneTest, AssetsThatTagOneKeyShareItsValue) {
    const auto second = std::make_shared<Tuning>();
    second->count = 5;
    Solvane::RegisterConfig(second);
    Solvane::RegisterConfig(second);
    Solvane::RegisterConfig(Asset<Tuning>());
    SettleConsent();
    ASSERT_EQ(Start(Solvane::Instance()), Initialized);
    EXPECT_EQ(second->count, m_tuning->count);
    EXPECT_EQ(CountLogged("Starting configuration: Tuning"), 2);
    EXPECT_EQ(CountLogged("You can't register a null object!"), 1);
}

TEST_F(SolvaneTest, TheShippedMapTunesTheStartUpSettingsAndFirebaseKeepsWhatItActivated) {
    using ZandrelGames::ZGUtility;
    using ZandrelGames::GameUtilities::GameConfig;
    RelaunchWith(R"({"remoteValues": {"gameTestDeviceIds": ["abc"], "Levels": {"list": []}}})");
    Solvane::RegisterConfig(ZGUtility::LoadConfig<GameConfig>());
    SettleConsent();
    ASSERT_EQ(Start(Solvane::Instance()), Initialized);
    EXPECT_THAT(ZGUtility::Config<GameConfig>().TestDeviceIds, testing::ElementsAre("abc"));
    EXPECT_EQ(CountLogged("doesn't have a provider"), 0);

    RelaunchWith("{}");
    EXPECT_EQ(platform::Port<platform::FirebaseRemoteConfig>::Get().GetString("Levels"), R"({"list":[]})");
}

}  // namespace
