/*
 * Drives a first launch through the consent form by text commands and checks that the vendor calls
 * recorded along the way carry the player's answer. The table of signals says which calls count
 * and how to read each one, and a check folds the recorded calls into a map that must hold an
 * entry for every signal. Reading the calls starts a new stretch of them, so where a scenario
 * reads decides which launch its next check speaks of.
 */
#include "tests/support/ScenarioTest.h"

namespace {

using engine::Value;

/// Where a vendor hears whether the player allows it: the call, and how to read the answer from it.
struct ConsentSignal {
    const char* vendor;
    const char* call;
    std::function<bool(const Value&)> granted;
};

// A vendor may have several rows, as firebase has three, so a row is told apart by vendor and call
// together.
const std::vector<ConsentSignal>& Signals() {
    static const std::vector<ConsentSignal> signals{
        {"admost", "Start", [](const Value& call) { return call["UserConsent"] == Value("1"); }},
        {"max", "SetHasUserConsent", [](const Value& call) { return call["value"].AsBool(); }},
        {"adjust", "TrackMeasurementConsent", [](const Value& call) { return call["granted"].AsBool(); }},
        {"firebase", "SetAnalyticsCollectionEnabled", [](const Value& call) { return call["enabled"].AsBool(); }},
        {"firebase", "SetCrashlyticsCollectionEnabled", [](const Value& call) { return call["enabled"].AsBool(); }},
        {"firebase", "SetConsent", [](const Value& call) { return call["adPersonalization"].AsBool(); }},
    };
    return signals;
}

/// A first launch in the European Economic Area, where the consent form asks before the game comes in.
class ConsentScenarioTest : public tests::ScenarioTest {
protected:
    // Set in the constructor, so the region is in place before a test body launches the game.
    ConsentScenarioTest() { Set(R"(StandIns.region="EuropeEconomicArea")"); }

    /// What each vendor was last told since the calls were last read, by vendor and call.
    std::map<std::string, bool> HeardByEachVendor() {
        std::map<std::string, bool> heard;
        const Value reply = Do("calls");
        for (const Value& each : reply["calls"].AsList()) {
            for (const ConsentSignal& signal : Signals()) {
                // A later call overwrites an earlier one: false and then true for the same signal
                // leaves true. Calls that match no row are passed over.
                if (each["to"] == Value(signal.vendor) && each["call"] == Value(signal.call))
                    heard[std::string(signal.vendor) + "." + signal.call] = signal.granted(each);
            }
        }
        return heard;
    }

    void ExpectEveryVendorHeard(bool granted, std::string_view when) {
        const std::map<std::string, bool> heard = HeardByEachVendor();
        for (const ConsentSignal& signal : Signals()) {
            const std::string name = std::string(signal.vendor) + "." + signal.call;
            // An assertion, since `at` below would throw for a missing name. It ends this helper
            // at the first silent vendor, but the calling test runs on.
            ASSERT_TRUE(heard.contains(name)) << name << " was never told, " << when;
            EXPECT_EQ(heard.at(name), granted) << name << ", " << when;
        }
    }
};

/// Each of the first layer's two answers.
class ConsentChoiceTest : public ConsentScenarioTest, public testing::WithParamInterface<const char*> {
protected:
    // Compared as a string_view, because two `const char*` would compare by address.
    bool Accepts() const { return std::string_view(GetParam()) == "acceptButton"; }
};

TEST_P(ConsentChoiceTest, EveryVendorFollowsTheChoiceOnTheFirstLaunchAndAfterARelaunch) {
    LaunchToSplash();
    Do("until screens=Consent 10");
    Do(std::string("tap Consent/") + GetParam());
    Do("until scene=MainGame 20");
    Do("wait 5");
    ExpectEveryVendorHeard(Accepts(), "at the first launch");
    // The stored answer is 1 for acceptance and 2 for refusal, so a refusal is not simply zero.
    EXPECT_EQ(Do("pref userConsent")["value"], Value(Accepts() ? 1 : 2)) << "the player's own answer is kept";

    // The check above has already read the first launch's calls, so the next one must find every
    // signal told anew.
    Launch();
    Do("wait 5");
    EXPECT_THAT(Listed("screens"), testing::Not(testing::Contains("Consent"))) << "answered before";
    ExpectEveryVendorHeard(Accepts(), "after a relaunch");
}

INSTANTIATE_TEST_SUITE_P(EachAnswer, ConsentChoiceTest, testing::Values("denyButton", "acceptButton"));

TEST_F(ConsentScenarioTest, ARefusalChangedInTheSettingsHoldsFromTheNextLaunch) {
    LaunchToSplash();
    Do("until screens=Consent 10");
    Do("tap Consent/denyButton");
    Do("until buttons=TopBar/settingsButton 20");
    Do("tap TopBar/settingsButton");
    Do("until buttons=Settings/adSettingsButton 5");
    Do("tap Settings/adSettingsButton");
    Do("until screens=Consent 5");
    Do("tap Consent/acceptButton");
    Do("wait 1");
    EXPECT_EQ(Do("pref userConsent")["value"], Value(1));

    // Without this read, an acceptance sent before the relaunch could satisfy the check below.
    Do("calls");  // what the first launch told them
    Launch();
    Do("wait 5");
    ExpectEveryVendorHeard(true, "after the change");
}

}  // namespace
