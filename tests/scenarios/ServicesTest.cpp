#include "tests/support/ScenarioTest.h"

namespace {

/// The player-facing services as a player meets them, each started by its own load-time hook.
class ServicesTest : public tests::ScenarioTest {
protected:
    ServicesTest() {
        for (const char* module : {"PrivacyPolicyConfig", "DataUsageConsentConfig", "SolvaneConfig", "GildraConfig"}) {
            Set(std::string(module) + ".AutoInitialize=true");
        }
    }

    std::vector<engine::Value> Calls(std::string_view vendor, std::string_view call) {
        std::vector<engine::Value> found;
        const engine::Value reply = Do("calls");
        for (const engine::Value& each : reply["calls"].AsList()) {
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
    const auto crashReports = Calls("firebase", "SetCrashlyticsCollectionEnabled");
    ASSERT_EQ(crashReports.size(), 1u);
    EXPECT_FALSE(crashReports[0]["enabled"].AsBool());

    m_options.offline = true;
    Launch();
    Do("wait 5");
    EXPECT_THAT(Listed("screens"), testing::Not(testing::Contains("Consent")));
    Do("network on");
    Do("wait 10");
    const auto later = Calls("firebase", "SetCrashlyticsCollectionEnabled");
    ASSERT_EQ(later.size(), 1u) << "the crash reporter starts once the network is back";
    EXPECT_FALSE(later[0]["enabled"].AsBool()) << "and hears the refusal kept from the first launch";
}

TEST_F(ServicesTest, AForcedUpdateBlocksAndASoftOneCanBeSkipped) {
    Set(R"(StandIns.remoteValues={"minimumVersion": "1.5", "forceUpdate": true})");
    LaunchToSplash();  // the update holds the splash
    Do("wait 4");
    EXPECT_THAT(Listed("buttons"), testing::ElementsAre("Update/updateButton")) << "nothing else can be reached";
    Do("back");
    Do("wait 30");
    EXPECT_THAT(Listed("screens"), testing::Contains("Update"));
    Do("tap Update/updateButton");
    EXPECT_EQ(Calls("url", "open").size(), 1u);
    EXPECT_THAT(Listed("screens"), testing::Contains("Update"));

    Set(R"(StandIns.remoteValues={"minimumVersion": "1.5", "forceUpdate": false})");
    LaunchToSplash();
    Do("wait 4");
    Do("tap Update/skipVersionButton");
    Do("wait 1");
    EXPECT_THAT(Listed("screens"), testing::Not(testing::Contains("Update")));
    Do("until buttons=StartMenu/tapToPlayButton 5");
}

}  // namespace
