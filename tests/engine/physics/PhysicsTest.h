/*
 * Shared base for the physics tests, with builders for a floor, blocks and crates and a way to
 * step the simulation directly. Positions are world positions even when a parent is given.
 */
#pragma once

#include "engine/core/Time.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "tests/support/EngineTest.h"

namespace tests {

using namespace engine;

class PhysicsTest : public EngineTest {
protected:
    static constexpr float kStep = 0.02f;

    /// Its top is at height 0.
    static SceneObject& Floor() {
        return Build(R"({"name": "Floor", "position": [0, -1, 0],
                         "components": {"BoxCollider": {"size": [400, 2, 400]}}})");
    }

    static BoxCollider& Block(Vec3 position, Vec3 size = kOne, Ref<SceneObject> parent = {}) {
        SceneObject& object = SceneObject::Create("Block", parent);
        object.SetPosition(position);
        return object.AddComponent<BoxCollider>([&](BoxCollider& box) { box.SetSize(size); });
    }

    static Rigidbody& Crate(Vec3 position, Ref<SceneObject> parent = {}) {
        return Block(position, kOne, parent).Object().AddComponent<Rigidbody>();
    }

    static void Simulate(float seconds, float step = kStep) {
        // The count is rounded because the division of floats may land just under a whole number.
        // Only physics advances here; no frames are run, unlike with RunFor.
        for (int left = RoundToInt(seconds / step); left > 0; --left) Physics::Simulate(step);
    }
};

}  // namespace tests
