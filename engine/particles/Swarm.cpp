/*
 * Creates particles and works out how they look at a given moment. `Age` moves the clock and drops
 * the dead; `Emit` then decides how many are born in that stretch and when, `Spawn` draws their
 * random values, and `Add` stores them. Stored particles are not changed afterwards: `LookOf`
 * derives place, size and color from their age, and `Billboards` and `Instances` turn that into
 * quads or models. Births and ages are both measured on `m_clock`.
 */
#include "engine/particles/Swarm.h"

#include "engine/render/model/Model.h"

namespace engine {

namespace {

/// No particle is drawn wider than this share of its distance, so none swallows the camera or floods the screen.
constexpr float kLargestApparentSize = 0.8f;
/// Evenly spreads any number of successive particles around a circle.
constexpr float kGoldenAngle = 137.508f;
// In degrees either way, so successive particles lie between 119.508 and 155.508 degrees apart.
constexpr float kAroundJitter = 18;
// Links approach the tip's values without reaching them: the last of 4 is 0.75 of the way out, so
// its size is 0.4375 of the first's.
constexpr float kChainTipSize = 0.25f;
constexpr float kChainScatter = 0.3f;
constexpr float kChainTipLifetime = 0.7f;

/// A direction whose angle from `axis` lies in `angle`, without crowding at the poles.
Vec3 DirectionAround(Vec3 axis, Spread angle, float degreesAround, RandomStream& random) {
    // An evenly drawn cosine gives equal areas of the sphere equal chances. It falls as the angle
    // grows, so `max` gives the lower limit: 0 to 180 degrees becomes -1 to 1.
    const float along = random.Range(std::cos(angle.max * kDegToRad), std::cos(angle.min * kDegToRad));
    const float across = std::sqrt(std::max(1 - along * along, 0.0f));
    return FromToRotation(kUp, axis) * AngleAxis(degreesAround, kUp) * Vec3(across, along, 0);
}

/// How far a body has come after `age` seconds for each unit of its first speed, and for each unit of acceleration.
Vec2 Travel(float age, float drag) {
    constexpr float kLeastDrag = 0.01f;
    // The formulas below divide by the drag, so near 0 the ones without drag stand in.
    if (drag < kLeastDrag) return {age, age * age / 2};
    // Sums up a speed that fades by exp(-drag * age). Drag 2 at age 1 gives about 0.43 here and
    // 0.28 for acceleration.
    const float coasted = -std::expm1(-drag * age) / drag;
    return {coasted, (age - coasted) / drag};
}

}  // namespace

void Swarm::Age(float seconds) {
    m_clock += seconds;
    // Keeps the order, so the front stays the one added first, which `Add` counts on.
    std::erase_if(m_particles, [this](const Particle& each) { return m_clock - each.bornAt >= each.lifetime; });
}

void Swarm::Emit(const Stretch& stretch, RandomStream& random) {
    const Emitter& emitter = *m_emitter;
    const double length = stretch.to - stretch.from;
    const auto when = [&](double second) {
        // In a stretch of no length, births fall at its end and so at the current pose.
        return length > 0 ? static_cast<float>((second - stretch.from) / length) : 1;
    };

    const double begin = emitter.delay;
    // Fires in one stretch only: a delay equal to `to` counts here, and not again as the `from` of
    // the next. `isFirst` lets a delay of 0 in.
    if ((stretch.isFirst || begin > stretch.from) && begin <= stretch.to) {
        for (int i = 0; i < emitter.burst; ++i) Spawn(stretch, when(begin), random);
    }

    const double from = std::max(stretch.from, begin);
    const double to = std::min(stretch.to, emitter.duration ? begin + *emitter.duration : stretch.end);
    if (to <= from) return;
    const float moved = glm::distance(stretch.lastPosition, stretch.pose.position) * (when(to) - when(from));
    const float wanted = emitter.perSecond * static_cast<float>(to - from) + emitter.perUnit * moved;
    const float earned = std::min(wanted, static_cast<float>(emitter.maxParticles));
    // With 0.75 owed and 1.5 earned, 2 are born, at 1/6 and 5/6 of the span, and 0.25 stays owed.
    // With nothing earned the loop does not run, as `m_owed` is below 1, so nothing is divided by
    // 0.
    for (int born = 1; static_cast<float>(born) <= m_owed + earned; ++born) {
        Spawn(stretch, Lerp(when(from), when(to), (static_cast<float>(born) - m_owed) / earned), random);
    }
    m_owed = std::fmod(m_owed + earned, 1.0f);
}

void Swarm::Spawn(const Stretch& stretch, float when, RandomStream& random) {
    const Emitter& emitter = *m_emitter;
    m_degreesAround = Repeat(m_degreesAround + kGoldenAngle + random.Range(-kAroundJitter, kAroundJitter), 360);
    const Vec3 outward = DirectionAround(emitter.direction, emitter.angle, m_degreesAround, random);
    const Vec3 inBox = emitter.box * (Vec3{random.Value(), random.Value(), random.Value()} - 0.5f);
    // A `when` of 0.25 in a stretch of 0.02 seconds dates the birth 0.015 before the clock. Only
    // the position is interpolated; rotation and scale are those at the stretch's end.
    Add({.bornAt = m_clock - (1 - when) * (stretch.to - stretch.from),
         .lifetime = stretch.lifetime ? *stretch.lifetime : emitter.lifetime.Draw(random),
         .origin = {Lerp(stretch.lastPosition, stretch.pose.position, when), stretch.pose.rotation, stretch.pose.scale},
         .start = emitter.offset + inBox + outward * emitter.radius.Draw(random),
         .velocity = outward * emitter.speed.Draw(random),
         .spinAxis = random.OnUnitSphere(),
         .angle = random.Range(0.0f, 360.0f),
         .spin = emitter.spin.Draw(random),
         .size = emitter.size.Draw(random),
         .color = emitter.colors[random.Range(0, static_cast<int>(emitter.colors.size()))]},
        random);
}

void Swarm::Add(const Particle& root, RandomStream& random) {
    // `LookOf` divides by the lifetime, which `SetStartLifetime` may have set to 0.
    if (root.lifetime <= 0) return;
    const auto links = static_cast<float>(m_emitter->chain);
    for (int index = 0; index < m_emitter->chain; ++index) {
        // The oldest makes room, or a fast trail would have gaps right behind its source.
        if (Count() >= m_emitter->maxParticles) m_particles.erase(m_particles.begin());
        const float outwards = static_cast<float>(index) / links;
        Particle& link = m_particles.emplace_back(root);
        // Outer links fly faster, which draws the chain out: 4 links get factors of 0.5, 0.71,
        // 0.87 and 1. A chain of 1 keeps its full speed.
        link.velocity *= std::sqrt(outwards + 1 / links);
        link.size *= Lerp(1.0f, kChainTipSize, outwards);
        if (index > 0) link.start += random.OnUnitSphere() * (link.size * kChainScatter);
        link.lifetime *= Lerp(1.0f, kChainTipLifetime, outwards);
    }
}

void Swarm::Clear() {
    m_particles.clear();
    m_owed = 0;
}

Swarm::Look Swarm::LookOf(const Particle& particle, const EffectPose& pose, std::optional<Vec3> viewer) const {
    const Emitter& emitter = *m_emitter;
    // Attached particles follow the effect as it stands now; others keep the pose of their birth.
    // Neither pose turns the acceleration, which stays in world axes.
    const EffectPose& frame = emitter.attached ? pose : particle.origin;
    const auto age = static_cast<float>(m_clock - particle.bornAt);
    const float life = age / particle.lifetime;
    const Vec2 travel = Travel(age, emitter.drag);
    const Vec3 launch = frame.rotation * particle.velocity;
    const Vec3 velocity = launch * std::exp(-emitter.drag * age) + emitter.acceleration * travel.x;
    const Vec3 flown = frame.rotation * particle.start + launch * travel.x + emitter.acceleration * travel.y;
    Vec3 heading = frame.rotation * emitter.direction;
    if (emitter.facing == ParticleFacing::Motion && Normalized(velocity) != kZero) heading = Normalized(velocity);

    Vec3 position = frame.position + flown * frame.scale;
    float size = particle.size * emitter.sizeOverLife.Evaluate(life, 1) * frame.scale;
    if (viewer) {
        const float distance = glm::distance(position, *viewer);
        if (emitter.facing == ParticleFacing::Camera && distance > kEpsilon) heading = (*viewer - position) / distance;
        // The size goes from whole at the set distance to nothing at a quarter of it: with 2, a
        // third is left at distance 1.
        if (emitter.clearOfCamera > 0) size *= InverseLerp(emitter.clearOfCamera / 4, emitter.clearOfCamera, distance);
        size = std::min(size, distance * kLargestApparentSize);
        // Drawn nearer and that much smaller, it looks the same but is not cut by the ground.
        const float nearer = std::min(emitter.towardCamera * frame.scale / (distance + kEpsilon), 0.5f);
        // With `towardCamera` 1, scale 1 and distance 4, it moves a quarter of the way and keeps
        // 0.75 of its size.
        position = Lerp(position, *viewer, nearer);
        size *= 1 - nearer;
    }
    return {position, heading, emitter.proportions * size, particle.angle + particle.spin * age,
            particle.color * emitter.colorOverLife.Evaluate(life)};
}

std::vector<Billboard> Swarm::Billboards(const EffectPose& pose, std::optional<Vec3> viewer) const {
    std::vector<Billboard> billboards;
    billboards.reserve(m_particles.size());
    for (const Particle& particle : m_particles) {
        const Look look = LookOf(particle, pose, viewer);
        Billboard& quad = billboards.emplace_back(Billboard{look.position, Vec2(look.size), look.angle, look.color});
        if (m_emitter->facing == ParticleFacing::Motion) quad.stretchAxis = look.heading;
        if (m_emitter->facing == ParticleFacing::Direction) {
            // The right-hand turn applies first: the quad spins in its own plane, then tilts to
            // face along the heading.
            quad.orientation = FromToRotation(kForward, look.heading) * AngleAxis(look.angle, kForward);
        }
    }
    return billboards;
}

std::vector<MeshInstance> Swarm::Instances(const EffectPose& pose, Vec3 viewer) const {
    std::vector<MeshInstance> instances;
    instances.reserve(m_particles.size());
    for (const Particle& particle : m_particles) {
        const Look look = LookOf(particle, pose, viewer);
        // Nothing is left to see of a particle this small, such as one shrunk away near the
        // camera.
        if (look.size.x < kEpsilon) continue;
        // A free model tumbles about its own random axis; the others spin about their height,
        // which is then tilted onto the heading.
        const Quat rotation = m_emitter->facing == ParticleFacing::Free
                                  ? AngleAxis(look.angle, particle.spinAxis)
                                  : FromToRotation(kUp, look.heading) * AngleAxis(look.angle, kUp);
        instances.push_back({ComposeMatrix(look.position, rotation, look.size), look.color});
    }
    return instances;
}

void Swarm::Draw(DrawList& list, const EffectPose& pose) const {
    if (m_particles.empty()) return;
    if (m_emitter->model) {
        list.AddInstances(m_emitter->model->GetMesh(), Instances(pose, list.CameraPosition()), GetMaterial());
    } else {
        list.AddBillboards(Billboards(pose, list.CameraPosition()), GetMaterial());
    }
}

}  // namespace engine
