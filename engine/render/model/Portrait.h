#pragma once

#include "engine/render/Texture.h"
#include "engine/render/model/Model.h"

namespace engine {

/// A square still of a model, outlined like a sticker. It is painted on the processor, in a light of its own, so that
/// it looks the same whatever the scene.
class Portrait {
public:
    /// In pixels.
    static constexpr int kSide = 384;

    struct Pose {
        Vec3 at = kZero;
        Quat turn = kIdentity;

        static void Describe(Fields<Pose>& fields);
    };

    Asset<Model> model;
    /// One for each "material" number of the model; parts without one show their own colour.
    std::vector<Asset<Texture>> textures;
    /// Turns the model in front of a viewer who looks along +Z.
    Quat turn = kIdentity;
    /// Places the parts of a skinned model. Those of any other bone are left out.
    std::map<std::string, Pose> bones;

    static void Describe(Fields<Portrait>& fields);

    Bitmap Paint() const;

private:
    /// Turned and fitted to a square from 0 to 1, with Y down. A vertex that is left out is none.
    std::vector<std::optional<Vertex>> PlacedVertices() const;
};

}  // namespace engine
