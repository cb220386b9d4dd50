#pragma once

#include "engine/Engine.h"

namespace engine {
class Rigidbody;
}

namespace game {

/// An enemy's shell or bullet. Every 0.8 s it tests its whole way ahead with a ray, and hurts what that meets.
class EnemyBullet : public engine::Component {
public:
    /// What its body leaves with, along its forward axis.
    float speed = 0;
    /// Shown on the avatar, which also ends the projectile.
    Template BodyHitFX;
    /// Shown on anything else.
    Template GroundHitFX;

    static void Describe(engine::Fields<EnemyBullet>& fields);

    void ShootRay();

private:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

    Ref<engine::Rigidbody> m_rigidBody;
    Vec3 m_positionTmp = engine::kZero;
};

}  // namespace game
