#pragma once

#include "engine/Engine.h"

#include <vector>

namespace drive {

/// A live thing that is worth aiming at, or must be avoided.
struct Target {
    enum class Kind { enemy, ally, vehicle, civilian, explosive, chest };

    Kind kind;
    Ref<SceneObject> object;
};

/// The open wave's enemies first.
std::vector<Target> LiveTargets();

/// Where to aim to hit it: a person's chest, or the middle of its collider.
Vec3 AimPointOf(SceneObject& object);

}  // namespace drive
