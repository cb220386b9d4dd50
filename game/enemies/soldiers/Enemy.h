#pragma once

#include "engine/Engine.h"

namespace engine {
class CharacterController;
class LegacyAnimation;
}  // namespace engine

namespace game {

/// A figure without a path, which now runs towards some point round the world's origin and now stands.
class Enemy : public engine::Component {
public:
    float Speed = 3;
    /// How quickly it steers.
    float Slip = 10;
    float GravityMult = 1;
    /// Half the side of the square in which it picks its points.
    float PatolDistance = 200;
    // The seconds between two decisions.
    float AiDelayMin = 1;
    float AiDelayMax = 10;
    /// When not set, the one on its object.
    Ref<engine::LegacyAnimation> AnimationObject;
    std::string RunPose = "Run";
    std::string IdlePose = "Idle";
    float DistanceToGround = 0.1f;

    static void Describe(engine::Fields<Enemy>& fields);

    bool GroundChecking() const;

private:
    void Start() override;
    void Update() override;

    void Think();
    void Steer();

    Ref<engine::CharacterController> m_characterController;
    Vec3 m_targetPosition = engine::kZero;
    Vec3 m_moveDirection = engine::kZero;
    float m_fallVelocity = 0;
    float m_secondsToThink = 0;
    bool m_isRunning = true;
};

}  // namespace game
