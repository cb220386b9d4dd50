#pragma once

#include "engine/assets/Describe.h"
#include "engine/camera/CameraPose.h"
#include "engine/core/Time.h"
#include "engine/scene/Component.h"

namespace engine {

/// Sends out jolts that every brain within reach shows, whichever camera is live. A jolt outlives its source.
class ImpulseSource : public Component {
public:
    /// How far the view moves and turns at first, and about how often a second.
    Vec3 offset{0.2f, 0.2f, 0};
    Vec3 degrees{1.5f, 1.5f, 1};
    float frequency = 14;
    float duration = 0.5f;
    /// The jolt weakens evenly with distance, to nothing at this one.
    float reach = 100;

    static void Describe(Fields<ImpulseSource>& fields);

    void Generate(float strength);

    /// The time that all jolts run in; game time at launch.
    static void SetTimeBase(TimeBase base);
    /// Adds what is felt at the pose's position just now.
    static void ShakeByImpulses(CameraPose& pose);
};

}  // namespace engine
