#pragma once

#include "engine/render/model/Model.h"
#include "engine/render/model/Solid.h"

namespace engine {

/// How a part looks. A group hands down whatever its parts do not say themselves.
struct PartStyle {
    std::optional<std::string> color;
    std::optional<float> emissive;
    std::optional<bool> smooth;
    std::optional<float> shade;
    std::optional<float> vary;
    std::optional<float> bevel;
    std::optional<int> sides;
    std::optional<int> material;
    std::optional<std::string> bone;
    std::optional<float> uvScale;

    static void Describe(Fields<PartStyle>& fields);

    PartStyle Inheriting(const PartStyle& outer) const;
};

/// Copies of a part, each moved, turned and scaled from the one before, about the origin of the part's group.
struct PartRepeat {
    int count = 1;
    Vec3 step = kZero;
    Quat turn = kIdentity;
    Vec3 scale = kOne;

    static void Describe(Fields<PartRepeat>& fields);
};

/// One entry of a model file, and the file itself: a shape, another model or a group. docs/rendering.md has the fields.
struct ModelPart : PartStyle {
    struct Placement {
        Mat4 matrix{1};
        /// Mirrored from left to right.
        bool swapsSides = false;
    };

    std::optional<Vec3> box, wedge, sphere, dome;
    std::optional<Vec2> cylinder, cone, capsule, torus;
    std::vector<Vec2> lathe, extrude;
    std::vector<Vec3> rod;
    std::string model;
    std::vector<ModelPart> parts;
    ColorNames colors;

    float depth = 1;
    float radius = 0.05f;
    Vec2 taper{1, 1};
    Vec2 lean{0, 0};
    std::string axis;
    bool base = false;
    float jitter = 0;
    int seed = 0;
    bool fitUv = false;

    Vec3 at = kZero;
    Quat turn = kIdentity;
    Vec3 scale = kOne;
    std::vector<Vec3> copies;
    PartRepeat repeat;
    std::string mirror;

    static void Describe(Fields<ModelPart>& fields);
    void OnLoaded(const LoadContext& context) const;

    /// In the part's own space; none for a group or another model.
    std::optional<Solid> MakeShape(const PartStyle& style) const;
    /// Where the part and its copies stand in its group.
    std::vector<Placement> Placements() const;

private:
    int CountShapes() const;
    Mat4 AxisSwap() const;
    Solid MakeUprightShape(float bevelWidth, int sideCount) const;
};

}  // namespace engine
