/*
 * Runs the swarms of one effect through time. `Begin` subscribes `Step` to the effects phase of
 * the frame; a step ages the swarms, emits while the effect is emitting, and unsubscribes once
 * nothing is emitting or alive. `Emit` describes the frame as a stretch of time and movement,
 * starting from the time and position that the step before left behind.
 */
#include "engine/particles/ParticleSystem.h"

#include "engine/core/Time.h"
#include "engine/particles/Swarm.h"
#include "engine/scene/FrameLoop.h"

#include <limits>

namespace engine {

namespace {

/// Particles draw from a stream of their own, so that changing an effect does not change the game.
struct ParticleRandom {
    // Seeded from a copy, so taking the bits does not advance the game's own stream.
    RandomStream stream{RandomStream(Random::Stream()).Bits()};
};

}  // namespace

// Defined here, where `Swarm` is a complete type; the header only declares it.
ParticleSystem::ParticleSystem() = default;
ParticleSystem::~ParticleSystem() = default;

void ParticleSystem::Describe(Fields<ParticleSystem>& fields) {
    fields.Add("emitters", &ParticleSystem::m_emitters);
    fields.Add("loop", &ParticleSystem::m_loop);
    fields.Add("playOnAwake", &ParticleSystem::m_playOnAwake);
    fields.Add("unscaled", &ParticleSystem::m_unscaled);
    fields.Operation("Play", &ParticleSystem::Play);
    fields.Operation("Stop", &ParticleSystem::Stop);
}

void ParticleSystem::Play() {
    for (const Ref<ParticleSystem> system : GetComponentsInChildren<ParticleSystem>()) system->Begin();
}

void ParticleSystem::Stop() {
    for (const Ref<ParticleSystem> system : GetComponentsInChildren<ParticleSystem>()) system->m_emitting = false;
}

void ParticleSystem::Clear() {
    for (const Ref<ParticleSystem> system : GetComponentsInChildren<ParticleSystem>()) system->ClearOwn();
}

int ParticleSystem::ParticleCount() const {
    int count = 0;
    for (const Swarm& swarm : m_swarms) count += swarm.Count();
    return count;
}

void ParticleSystem::Draw(DrawList& list) {
    if (m_isOnCanvas || ParticleCount() == 0) return;
    const EffectPose pose = Pose();
    for (const Swarm& swarm : m_swarms) swarm.Draw(list, pose);
}

void ParticleSystem::Awake() {
    for (const Asset<Emitter>& emitter : m_emitters) {
        // A swarm uses its emitter without checking it, so empty entries get no swarm.
        if (emitter) m_swarms.emplace_back(emitter);
    }
}

void ParticleSystem::OnEnable() {
    Drawable::OnEnable();
    if (m_playOnAwake) Begin();
}

void ParticleSystem::OnDisable() {
    Drawable::OnDisable();
    // Left set, it would make `Begin` return early when the effect is enabled again.
    m_emitting = false;
    m_stepping.Clear();
    ClearOwn();
}

void ParticleSystem::Begin() {
    if (m_emitting || !IsActiveAndEnabled()) return;
    m_emitting = true;
    m_playedSeconds = 0;
    m_lastPosition.reset();
    // Particles of an earlier play may still keep `Step` subscribed, and a second subscription
    // would age them twice a frame.
    m_stepping.Clear();
    m_stepping += FrameLoop::At(Phase::Effects).Add(this, &ParticleSystem::Step);
}

void ParticleSystem::Step() {
    const float seconds = Time::Delta(m_unscaled ? TimeBase::Real : TimeBase::Game);
    // Comes before `Emit`, which dates births back from a clock that has already reached the end
    // of the frame.
    for (Swarm& swarm : m_swarms) swarm.Age(seconds);
    if (m_emitting) Emit(seconds);
    if (!IsPlaying()) m_stepping.Clear();
}

void ParticleSystem::Emit(float seconds) {
    const EffectPose pose = Pose();
    const Swarm::Stretch stretch{.from = m_playedSeconds,
                                 .to = m_playedSeconds + seconds,
                                 .isFirst = !m_lastPosition,
                                 .end = EmissionLength(),
                                 .lastPosition = m_lastPosition.value_or(pose.position),
                                 .pose = pose,
                                 .lifetime = m_startLifetime};
    for (Swarm& swarm : m_swarms) swarm.Emit(stretch, PerRun<ParticleRandom>::Get().stream);
    m_playedSeconds = stretch.to;
    m_lastPosition = pose.position;
    // The step that reaches the end has still emitted, so a lone burst, whose effect is only as
    // long as its delay, is not lost.
    m_emitting = stretch.to < stretch.end;
}

void ParticleSystem::ClearOwn() {
    for (Swarm& swarm : m_swarms) swarm.Clear();
}

double ParticleSystem::EmissionLength() const {
    if (m_loop) return std::numeric_limits<double>::infinity();
    double length = 0;
    for (const Swarm& swarm : m_swarms) {
        // An emitter without a duration counts only its delay, yet emits until the whole effect
        // ends. With delays 0 and 0.5, and durations 2 and none, the length is 2.
        length = std::max<double>(length, swarm.Settings().delay + swarm.Settings().duration.value_or(0));
    }
    return length;
}

EffectPose ParticleSystem::Pose() const {
    if (m_isOnCanvas) return {};
    const Vec3 scale = Object().WorldScale();
    // The geometric mean makes one scale of three: 1, 2 and 4 give 2. The absolute value drops any
    // mirroring.
    return {Object().Position(), Object().Rotation(), std::cbrt(std::abs(scale.x * scale.y * scale.z))};
}

}  // namespace engine
