/*
 * Records vibration calls instead of driving a motor, and takes the device's abilities from
 * DeviceInfo. An effect is visited for its concrete type, checked against the API level in Play,
 * turned into named values by the matching Arguments overload and passed to Perform. Plain
 * durations, patterns, haptic feedback and Cancel go straight to Perform, with no level check.
 */
#include "platform/standins/android/VibratorStandIn.h"

#include "platform/device/DeviceInfo.h"
#include "platform/ports/android/VibratorService.h"
#include "platform/standins/StandIn.h"

namespace platform {

namespace {

using engine::ToValue;
using engine::ValueMap;
using namespace VibrationEffects;

// Overload resolution on the effect type picks among these functions, so a new alternative in the
// variant needs its own overload here, as well as a kApiLevel, before Play compiles for it.
ValueMap Arguments(const OneShot& effect) {
    return {{"effect", "OneShot"}, {"milliseconds", effect.milliseconds}, {"amplitude", effect.amplitude}};
}

ValueMap Arguments(const Waveform& effect) {
    return {{"effect", "Waveform"},
            {"timings", ToValue(effect.timings)},
            {"amplitudes", ToValue(effect.amplitudes)},
            {"repeat", effect.repeat}};
}

ValueMap Arguments(const Predefined& effect) {
    return {{"effect", "Predefined"}, {"id", effect.effectId}};
}

ValueMap Arguments(const Composition& effect) {
    engine::ValueList primitives;
    for (const Composition::Primitive& each : effect.primitives) {
        primitives.emplace_back(
            ValueMap{{"id", each.id}, {"scale", ToValue(each.scale)}, {"delay", ToValue(each.delay)}});
    }
    return {{"effect", "Composition"}, {"primitives", primitives}};
}

class VibratorStandIn final : public VibratorService, private StandIn {
public:
    VibratorStandIn() : StandIn("vibrator") {}

    // These two only inform the caller. Vibrate does not consult them, so a call is recorded even
    // on a device configured without a vibrator.
    bool HasVibrator() override { return DeviceInfo::Current().hasVibrator; }
    bool HasAmplitudeControl() override { return DeviceInfo::Current().hasAmplitudeControl; }

    void Vibrate(const Any& effect) override {
        std::visit([this](const auto& each) { Play(each); }, effect);
    }
    void Vibrate(std::int64_t milliseconds) override { Perform("Vibrate", {{"milliseconds", milliseconds}}); }
    void Vibrate(const std::vector<std::int64_t>& pattern, int repeat) override {
        Perform("Vibrate", {{"pattern", ToValue(pattern)}, {"repeat", repeat}});
    }
    void Cancel() override { Perform("Cancel", {}); }
    void PerformHapticFeedback(int key, int flags) override {
        Perform("PerformHapticFeedback", {{"key", key}, {"flags", flags}});
    }

private:
    template <class Effect>
    void Play(const Effect& effect) {
        // An effect whose level equals the device's is accepted. A newer one throws before
        // Perform, so it leaves no record.
        if (DeviceInfo::Current().apiLevel < Effect::kApiLevel) throw VendorError("no such effect at this API level");
        Perform("Vibrate", Arguments(effect));
    }

    void Perform(std::string_view call, const ValueMap& arguments) {
        // Comes before Record, so a call told to fail throws and is not recorded as made.
        ThrowIfToldToFail(call);
        Record(call, arguments);
    }
};

}  // namespace

void InstallVibratorStandIn() {
    Port<VibratorService>::Install(std::make_unique<VibratorStandIn>());
}

}  // namespace platform
