/*
 * Checks which calls Vibrator sends to the platform for a given device, and how presets,
 * sequences, failures and the debug panel behave. UseDevice describes the device and relaunches,
 * the tests trigger vibrations, and Played returns the recorded calls and empties the record, so
 * that each reading covers just the time since the previous one. A single vibration is recorded at
 * once, while the steps of a preset or sequence need frames to run first.
 */
#include "engine/console/DebugConsole.h"
#include "engine/core/Time.h"
#include "sdk/services/haptics/Vibrator.h"
#include "tests/support/SdkTest.h"

namespace {

using namespace ZandrelGames::VibrationModule;
using engine::Value;
using engine::ValueMap;

class VibratorTest : public tests::SdkTest {
protected:
    void UseDevice(int apiLevel, bool hasVibrator = true, bool hasAmplitudeControl = true) {
        Override("Config/Device", engine::ToJson(ValueMap{{"apiLevel", apiLevel},
                                                          {"hasVibrator", hasVibrator},
                                                          {"hasAmplitudeControl", hasAmplitudeControl}}));
        Relaunch();
    }

    /// What reached the vibrator since last asked, as JSON without the vendor's name.
    std::vector<std::string> Played() {
        std::vector<std::string> played;
        for (const Value& call : CallsTo("vibrator")) {
            ValueMap fields = call.AsMap();
            fields.Remove("to");
            played.push_back(engine::ToJson(fields));
        }
        // Clears the calls to every vendor, not just the vibrator's, so a test that needs the
        // others must read them first.
        m_calls.clear();
        return played;
    }

    // Parsing and writing the literal again gives it the same formatting as the recorded calls,
    // which are compared as strings.
    static std::string Call(std::string_view json) { return engine::ToJson(engine::ParseJson(json)); }
};

TEST_F(VibratorTest, PlaysWhatTheDevicesApiLevelOffers) {
    // From level 29 one predefined effect is enough. Below that, haptic feedback comes first and a
    // 150 ms vibration follows: a one-shot at 28 and 26, a plain duration at 25. The one-shot's
    // amplitude is -1 in the row with amplitude control and 255 in the row without. Lacking a
    // vibrator, the device at level 29 gets nothing, while the one at 25 still gets the feedback.
    const struct {
        int apiLevel;
        bool hasVibrator;
        bool hasAmplitudeControl;
        VibrationType type;
        std::vector<std::string_view> played;
    } cases[] = {
        {33, true, true, VibrationType::Medium, {R"({"call": "Vibrate", "effect": "Predefined", "id": 0})"}},
        {29, true, true, VibrationType::Soft, {R"({"call": "Vibrate", "effect": "Predefined", "id": 2})"}},
        {29, false, false, VibrationType::Heavy, {}},
        {28,
         true,
         true,
         VibrationType::Medium,
         {R"({"call": "PerformHapticFeedback", "key": 1, "flags": 2})",
          R"({"call": "Vibrate", "effect": "OneShot", "milliseconds": 150, "amplitude": -1})"}},
        {26,
         true,
         false,
         VibrationType::Light,
         {R"({"call": "PerformHapticFeedback", "key": 0, "flags": 2})",
          R"({"call": "Vibrate", "effect": "OneShot", "milliseconds": 150, "amplitude": 255})"}},
        {25,
         true,
         true,
         VibrationType::Rigid,
         {R"({"call": "PerformHapticFeedback", "key": 1, "flags": 2})", R"({"call": "Vibrate", "milliseconds": 150})"}},
        {25, false, false, VibrationType::Rigid, {R"({"call": "PerformHapticFeedback", "key": 1, "flags": 2})"}},
    };
    for (const auto& [apiLevel, hasVibrator, hasAmplitudeControl, type, played] : cases) {
        UseDevice(apiLevel, hasVibrator, hasAmplitudeControl);
        Vibrator::Vibrate(type);
        std::vector<std::string> expected;
        for (const std::string_view call : played) expected.push_back(Call(call));
        EXPECT_EQ(Played(), expected) << "API level " << apiLevel << ", " << engine::EnumName(type);
    }
}

TEST_F(VibratorTest, APresetPlaysItsStepsInGameTime) {
    UseDevice(33);
    Vibrator::VibratePreset(VibrationPreset::Error);
    RunFrames(1);
    EXPECT_EQ(Played().size(), 1u);
    // With the time scale at zero, frames go on but game time stands still, so the second step
    // must wait however long the test runs.
    engine::Time::SetScale(0);
    RunFor(1);
    EXPECT_TRUE(Played().empty()) << "paused";
    engine::Time::SetScale(1);
    RunFor(0.2f);
    EXPECT_EQ(Played().size(), 1u);
    // The switch goes off in the middle of the preset, which shows that it is asked at every step
    // and not just when the preset begins.
    Vibrator::SetEnabled(false);
    RunFor(0.2f);
    EXPECT_TRUE(Played().empty()) << "the last step comes after the switch went off";
    Vibrator::VibratePreset(VibrationPreset::Success);
    Vibrator::Vibrate(VibrationType::Heavy);
    RunFor(1);
    EXPECT_TRUE(Played().empty());
}

TEST_F(VibratorTest, ANegativeDelayMovesTheLaterStepsEarlier) {
    UseDevice(33);
    // A step's time is the running sum of the delays: 0.5, then 0.5 - 1 = -0.5, then -0.5 + 0.6 =
    // 0.1. The heavy step therefore plays at once, the soft one at 0.1 s and the light one, listed
    // first, at 0.5 s.
    Vibrator::VibrateSequence({{VibrationType::Light, 0.5f}, {VibrationType::Heavy, -1}, {VibrationType::Soft, 0.6f}});
    RunFrames(2);
    EXPECT_EQ(Played().size(), 1u) << "the second step's sum is below zero";
    RunFor(0.15f);
    EXPECT_EQ(Played().size(), 1u) << "the third step plays at 0.1 s";
    RunFor(0.5f);
    EXPECT_EQ(Played().size(), 1u) << "the first step plays at 0.5 s";
}

TEST_F(VibratorTest, AFailingVibratorIsLoggedAndGoesNoFurther) {
    Override("Config/StandIns", R"({"vendors": {"vibrator": {"mode": "Fail"}}})");
    // One level for each kind of vibration call: predefined effect, one-shot and plain duration.
    for (const int apiLevel : {33, 28, 25}) {
        UseDevice(apiLevel);
        EXPECT_NO_THROW(Vibrator::Vibrate(VibrationType::Heavy)) << apiLevel;
        EXPECT_NO_THROW(Vibrator::VibratePreset(VibrationPreset::Warning)) << apiLevel;
        // Lets the preset's later steps run too, so that their failures also happen inside the
        // test.
        RunFor(0.5f);
    }
    // A lower bound of one line per level, since a level makes several failing calls.
    EXPECT_GE(CountLogged("Error occurred while calling"), 3);
}

TEST_F(VibratorTest, ThePanelOffersEveryEffectInItsPlace) {
    UseDevice(28);
    engine::DebugConsole::Start();
    Vibrator::Inject();
    RunFor(6);  // the panel builds itself a while after it was asked for
    // The effect rows are looked up after this press, which unfolds them.
    engine::DebugConsole::Find("Vibrator/ExpandOptions")->press();
    std::map<std::string, int> priorities;
    for (const engine::DebugRow& row : engine::DebugConsole::Rows()) {
        if (row.category == "Vibrator") priorities[row.name] = row.sortPriority;
    }
    // Counting up from the smallest integer puts the general rows ahead of all the effect rows,
    // whose priorities are positive.
    const int first = std::numeric_limits<int>::min();
    const std::pair<const char*, int> expected[] = {
        {"CanVibrate", first + 5},      {"VibrateSoft", 1},         {"VibrateHeavy", 6},
        {"VibratePresetSuccess", 10},   {"VibratePresetError", 12}, {"EFFECT_CLICK", 20},
        {"EFFECT_DOUBLE_CLICK", 23},    {"HF_LONG_PRESS", 30},      {"HF_KEYBOARD_TAP", 33},
        {"HF_VIRTUAL_KEY_RELEASE", 41},
    };
    for (const auto& [name, priority] : expected) {
        // Checked before the lookup below, because operator[] would insert a missing name with
        // priority 0.
        ASSERT_TRUE(priorities.contains(name)) << name;
        EXPECT_EQ(priorities[name], priority) << name;
    }
    EXPECT_EQ(engine::DebugConsole::Find("Vibrator/CanVibrate")->read().ToString(), "True");

    // Drops what was recorded so far, so that the next reading holds the pressed row's call alone.
    m_calls.clear();
    engine::DebugConsole::Find("Vibrator/HF_KEYBOARD_TAP")->press();
    EXPECT_THAT(Played(), testing::ElementsAre(Call(R"({"call": "PerformHapticFeedback", "key": 3, "flags": 2})")));
    Vibrator::SetEnabled(false);
    engine::DebugConsole::Find("Vibrator/HF_CONFIRM")->press();
    EXPECT_THAT(Played(), testing::SizeIs(1)) << "the feedback rows do not ask the switch";
    engine::DebugConsole::Find("Vibrator/VibrateRigid")->press();
    EXPECT_THAT(Played(), testing::IsEmpty()) << "the effect rows do";
}

}  // namespace
