/*
 * Generating a jolt copies the source's settings and position into a list shared for the run, and
 * shaking a pose drops the jolts that are over and adds up the rest. As the entries are copies,
 * later changes to a source do not reach jolts already under way.
 */
#include "engine/camera/ImpulseSource.h"

#include "engine/camera/CameraNoise.h"
#include "engine/core/PerRun.h"

namespace engine {

namespace {

struct Impulse {
    Vec3 origin;
    Vec3 offset;
    Vec3 degrees;
    float frequency;
    float duration;
    float reach;
    TimeBase timeBase;
    double start;

    // The difference is taken in double and narrowed afterwards, so short ages stay precise late
    // in a long run.
    float Age() const { return static_cast<float>(Time::Precise(timeBase) - start); }
};

struct Impulses {
    std::vector<Impulse> running;
    TimeBase timeBase = TimeBase::Game;
};

}  // namespace

void ImpulseSource::Describe(Fields<ImpulseSource>& fields) {
    fields.Add("offset", &ImpulseSource::offset);
    fields.Add("degrees", &ImpulseSource::degrees);
    fields.Add("frequency", &ImpulseSource::frequency);
    fields.Add("duration", &ImpulseSource::duration);
    fields.Add("reach", &ImpulseSource::reach);
    fields.Operation("Generate", &ImpulseSource::Generate);
}

void ImpulseSource::Generate(float strength) {
    auto& [running, timeBase] = PerRun<Impulses>::Get();
    running.push_back({Object().Position(), offset * strength, degrees * strength, frequency, duration, reach, timeBase,
                       Time::Precise(timeBase)});
}

void ImpulseSource::SetTimeBase(TimeBase base) {
    // Jolts already running keep the clock they were stamped with; the new one applies from the
    // next `Generate`.
    PerRun<Impulses>::Get().timeBase = base;
}

void ImpulseSource::ShakeByImpulses(CameraPose& pose) {
    std::vector<Impulse>& running = PerRun<Impulses>::Get().running;
    // Clearing first also removes a jolt with a duration of 0, which would otherwise be divided by
    // below.
    std::erase_if(running, [](const Impulse& impulse) { return impulse.Age() >= impulse.duration; });
    for (const Impulse& impulse : running) {
        const float left = 1 - impulse.Age() / impulse.duration;
        const float nearness = InverseLerp(impulse.reach, 0, glm::distance(pose.position, impulse.origin));
        // Halfway through its duration and at half its reach, a jolt has 0.5 * 0.5 * 0.5, or
        // 0.125, of its full strength.
        const Vec3 signal = CameraNoise::Sample(impulse.Age() * impulse.frequency) * (left * left * nearness);
        pose.Shake(signal * impulse.offset, signal * impulse.degrees);
    }
}

}  // namespace engine
