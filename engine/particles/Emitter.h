#pragma once

#include "engine/assets/Assets.h"
#include "engine/core/Random.h"

#include <optional>
#include <vector>

namespace engine {

class Material;
class Model;

/// A number drawn anew for each particle: authored as [min, max], or as one number.
struct Spread {
    float min = 0;
    float max = 0;

    float Draw(RandomStream& random) const { return random.Range(min, max); }
};

template <>
struct Codec<Spread> {
    static void Load(Spread& target, const Value& value, const LoadContext& context);
};

enum class ParticleFacing {
    Free,       ///< a quad faces the camera and a model tumbles
    Camera,     ///< a model turns its top to the camera, so half a ball serves for a whole one
    Motion,     ///< its height lies along its path
    Direction,  ///< a quad lies across the emitter's direction and a model stands along it
};

/// One kind of particle in an effect, as authored; docs/particles.md describes the fields.
struct Emitter {
    Asset<Model> model;
    Asset<Material> material;
    ParticleFacing facing = ParticleFacing::Free;

    float delay = 0;
    std::optional<float> duration;
    int burst = 0;
    float perSecond = 0;
    float perUnit = 0;
    int chain = 1;
    int maxParticles = 120;

    Vec3 offset = kZero;
    Vec3 box = kZero;
    Spread radius;
    Vec3 direction = kUp;
    Spread angle{0, 180};
    bool attached = false;

    Spread lifetime{1, 1};
    Spread speed;
    float drag = 0;
    Vec3 acceleration = kZero;
    Spread spin;

    Spread size{1, 1};
    Vec3 proportions = kOne;
    Curve sizeOverLife;
    std::vector<Color> colors{kWhite};
    Keyed<Color> colorOverLife;
    float towardCamera = 0;
    float clearOfCamera = 0;

    static void Describe(Fields<Emitter>& fields);
    void OnLoaded(const LoadContext& context);
};

}  // namespace engine
