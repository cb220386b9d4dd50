#pragma once

#include "engine/core/Math.h"

namespace engine {

/// Where a view stands, where it looks and how wide.
struct CameraPose {
    Vec3 position = kZero;
    Quat rotation = kIdentity;
    /// Vertical, in degrees.
    float fieldOfView = 60;

    /// Part of the way between two poses. Two level views blend without tilting the horizon.
    static CameraPose Blend(const CameraPose& from, const CameraPose& to, float t);

    /// Moves and turns the view in its own space.
    void Shake(Vec3 offset, Vec3 degrees);
};

}  // namespace engine
