/*
 * Plays scripted launches through the consent form and the update prompt, and checks both what the
 * player sees and what the vendors are told. Each test puts its region or remote values in place
 * before launching, acts through text commands, then reads back screens, buttons, preferences or
 * recorded calls. What a test writes to `m_options` between launches shapes the relaunch. Reading
 * the recorded calls uses them up, so the order of reads matters.
 */
#include "tests/support/ScenarioTest.h"

namespace {

/// The player-facing services as a player meets them, each started by its own load-time hook.
class ServicesTest : public tests::ScenarioTest {
protected:
    // Runs before each test's body, so the flags are in place ahead of the first launch.
    ServicesTest() {
        for (const char* module : {"PrivacyPolicyConfig", "DataUsageConsentConfig", "SolvaneConfig", "GildraConfig"}) {
            Set(std::string(module) + ".AutoInitialize=true");
        }
    }

    /// Those of that vendor since the calls were last read, which this reads.
    std::vector<engine::Value> Calls(std::string_view vendor, std::string_view call) {
        return Among(Do("calls")["calls"].AsList(), vendor, call);
    }

    // Filters a list already read, so that one read can answer for several vendors; a second
    // `Calls` would find only what came after the first. Matches keep their order, and no match
    // gives an empty list.
    static std::vector<engine::Value> Among(const engine::ValueList& calls, std::string_view vendor,
                                            std::string_view call) {
        std::vector<engine::Value> found;
        for (const engine::Value& each : calls) {
            if (each["to"] == vendor && each["call"] == call) found.push_back(each);
        }
        return found;
    }
};

TEST_F(ServicesTest, AFirstLaunchInTheEeaAsksAndTheAnswerOutlastsAnOfflineRelaunch) {
    Set(R"(StandIns.region="EuropeEconomicArea")");
    LaunchToSplash();  // the form holds the splash
    Do("wait 3");
    EXPECT_THAT(Listed("screens"), testing::Contains("Consent"));
    Do("tap Consent/denyButton");
    Do("wait 5");
    EXPECT_THAT(Listed("screens"), testing::Not(testing::Contains("Consent")));
    // This read also uses up the first launch's calls, so the count of one after the relaunch
    // covers later calls only.
    const auto crashReports = Calls("firebase", "SetCrashlyticsCollectionEnabled");
    ASSERT_EQ(crashReports.size(), 1u);
    EXPECT_FALSE(crashReports[0]["enabled"].AsBool());

    m_options.offline = true;
    Launch();
    Do("wait 5");
    EXPECT_THAT(Listed("screens"), testing::Not(testing::Contains("Consent")));
    Do("network on");
    Do("wait 10");
    const engine::ValueList calls = Do("calls")["calls"].AsList();
    const auto later = Among(calls, "firebase", "SetCrashlyticsCollectionEnabled");
    ASSERT_EQ(later.size(), 1u) << "the crash reporter starts once the network is back";
    EXPECT_FALSE(later[0]["enabled"].AsBool()) << "and hears the refusal kept from the first launch";
    const auto adNetwork = Among(calls, "admost", "Start");
    ASSERT_EQ(adNetwork.size(), 1u) << "so does the ad network";
    EXPECT_EQ(adNetwork[0]["UserConsent"], engine::Value("0"));
}

TEST_F(ServicesTest, ARefusalOutlastsTheYesThatAnEarlierBuildKeptForIt) {
    Set(R"(StandIns.region="EuropeEconomicArea")");
    LaunchToSplash();
    Do("until screens=Consent 10");
    Do("tap Consent/denyButton");
    Do("wait 5");

    // A build that kept Yes for any closed form left that answer beside the refused choices; its player updates and
    // launches offline first.
    m_options.preferences.Set("userConsent", 1);
    m_options.offline = true;
    Launch();
    Do("wait 5");
    Do("network on");
    Do("wait 10");
    const auto adNetwork = Among(Do("calls")["calls"].AsList(), "admost", "Start");
    ASSERT_EQ(adNetwork.size(), 1u);
    EXPECT_EQ(adNetwork[0]["UserConsent"], engine::Value("0")) << "the ad network hears the refusal";
    // The 1 planted before the relaunch must itself have become 2, not merely been passed over in
    // the call to the ad network.
    EXPECT_EQ(Do("pref userConsent")["value"], engine::Value(2));
}

TEST_F(ServicesTest, AForcedUpdateBlocksAndASoftOneCanBeSkipped) {
    Set(R"(StandIns.remoteValues={"minimumVersion": "1.5", "forceUpdate": true})");
    LaunchToSplash();  // the update holds the splash
    Do("wait 4");
    // `ElementsAre` wants exactly this list, so a skip button beside the update button would fail
    // here.
    EXPECT_THAT(Listed("buttons"), testing::ElementsAre("Update/updateButton")) << "nothing else can be reached";
    Do("back");
    Do("wait 30");
    EXPECT_THAT(Listed("screens"), testing::Contains("Update"));
    Do("tap Update/updateButton");
    EXPECT_EQ(Calls("url", "open").size(), 1u);
    EXPECT_THAT(Listed("screens"), testing::Contains("Update"));

    // Only `forceUpdate` differs from the first launch, so the skip button appears on account of
    // that flag and not the version.
    Set(R"(StandIns.remoteValues={"minimumVersion": "1.5", "forceUpdate": false})");
    LaunchToSplash();
    Do("wait 4");
    Do("tap Update/skipVersionButton");
    Do("wait 1");
    EXPECT_THAT(Listed("screens"), testing::Not(testing::Contains("Update")));
    Do("until buttons=StartMenu/tapToPlayButton 5");
}

}  // namespace
