#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace engine {

enum class LightType { Directional, Spot, Point };

/// Shines along its object's forward axis while it is enabled. A camera sees the first directional light, the sun,
/// and the few others that are nearest to it.
class Light : public Component {
public:
    LightType type = LightType::Directional;
    Color color;
    float intensity = 1;
    /// For spot and point lights.
    float range = 10;
    /// The whole width of a spot light's cone, in degrees.
    float spotAngle = 30;
    /// The sun casts shadows this far ahead of the camera; a shorter reach gives finer ones, and 0 none.
    float shadowDistance = 120;

    static void Describe(Fields<Light>& fields);

    /// Every enabled one, oldest first.
    static std::span<Light* const> All();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
