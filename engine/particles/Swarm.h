#pragma once

#include "engine/particles/Emitter.h"
#include "engine/render/drawables/DrawList.h"

#include <vector>

namespace engine {

/// Where an effect stands. Particles keep their shape under an uneven scale.
struct EffectPose {
    Vec3 position = kZero;
    Quat rotation = kIdentity;
    float scale = 1;
};

/// The living particles of one emitter. A particle is only its birth: where it is later is worked out from its age when
/// it is drawn. So nothing is integrated, an effect that nobody sees costs next to nothing, and slow motion is exact.
class Swarm {
public:
    /// One frame of emitting.
    struct Stretch {
        /// Seconds since the effect began.
        double from = 0;
        double to = 0;
        bool isFirst = false;
        /// When the effect stops emitting.
        double end = 0;
        Vec3 lastPosition = kZero;
        EffectPose pose;
        std::optional<float> lifetime;
    };

    explicit Swarm(Asset<Emitter> emitter) : m_emitter(std::move(emitter)) {}

    const Emitter& Settings() const { return *m_emitter; }
    const Material& GetMaterial() const { return m_emitter->material ? *m_emitter->material : Material::Default(); }
    int Count() const { return static_cast<int>(m_particles.size()); }

    /// Lets time pass, which is all that particles need.
    void Age(float seconds);
    /// Adds those born in the stretch that `Age` has just covered, each at its own moment and place along the way.
    void Emit(const Stretch& stretch, RandomStream& random);
    void Clear();

    void Draw(DrawList& list, const EffectPose& pose) const;
    /// The particles as quads, for a viewer at that place.
    std::vector<Billboard> Billboards(const EffectPose& pose, std::optional<Vec3> viewer) const;

private:
    struct Particle {
        double bornAt = 0;
        float lifetime = 0;
        /// The effect's pose at that moment; what follows is in its space.
        EffectPose origin;
        Vec3 start;
        Vec3 velocity;
        Vec3 spinAxis;
        float angle = 0;
        float spin = 0;
        float size = 0;
        Color color;
    };

    struct Look {
        Vec3 position;
        Vec3 heading;
        Vec3 size;
        float angle = 0;
        Color color;
    };

    void Spawn(const Stretch& stretch, float when, RandomStream& random);
    /// Adds a particle, or the chain that grows from it.
    void Add(const Particle& root, RandomStream& random);
    Look LookOf(const Particle& particle, const EffectPose& pose, std::optional<Vec3> viewer) const;
    std::vector<MeshInstance> Instances(const EffectPose& pose, Vec3 viewer) const;

    Asset<Emitter> m_emitter;
    std::vector<Particle> m_particles;
    double m_clock = 0;
    /// The part of a particle that the rates have earned so far.
    float m_owed = 0;
    float m_degreesAround = 0;
};

}  // namespace engine
