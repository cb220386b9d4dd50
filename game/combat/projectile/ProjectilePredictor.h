#pragma once

#include "engine/Engine.h"

namespace engine {
class PhysicsWorld;
}

namespace game {

/// A development tool for trying out ballistic paths. A press launches a ball, marks where it will fly and stops the
/// time. It takes over the stepping of the physics, so it belongs in a scene of its own.
class ProjectilePredictor : public engine::Component {
public:
    /// The impulse of the launch.
    Vec3 applyForce{0, 20, 15};

    static void Describe(engine::Fields<ProjectilePredictor>& fields);

    void ShootBall();

private:
    void Start() override;
    void FixedUpdate() override;
    void Update() override;
    void OnDestroy() override;

    SceneObject& Launch(SceneObject& scene) const;

    Ref<SceneObject> m_mainScene;
    Ref<engine::PhysicsWorld> m_prediction;
};

}  // namespace game
