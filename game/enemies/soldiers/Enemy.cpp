/*
 * Drives a wandering figure: each frame it may choose a new goal, tests for ground, turns towards
 * the goal, blends its animation and moves. `Think()` sets the goal and whether to run, `Steer()`
 * turns both into a direction, and `Update()` adds the fall to it. The ground test comes before
 * the move, so gravity for the next frame depends on where this frame began.
 */
#include "game/enemies/soldiers/Enemy.h"

#include "engine/animation/LegacyAnimation.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"

namespace game {
namespace {

constexpr float kTurnRate = 5;
constexpr float kFadeSeconds = 0.3f;
constexpr float kGravity = -90;
constexpr float kGroundMargin = 0.1f;

}  // namespace

void Enemy::Describe(engine::Fields<Enemy>& fields) {
    fields.Add("Speed", &Enemy::Speed);
    fields.Add("Slip", &Enemy::Slip);
    fields.Add("GravityMult", &Enemy::GravityMult);
    fields.Add("PatolDistance", &Enemy::PatolDistance);
    fields.Add("AiDelayMin", &Enemy::AiDelayMin);
    fields.Add("AiDelayMax", &Enemy::AiDelayMax);
    fields.Add("AnimationObject", &Enemy::AnimationObject);
    fields.Add("RunPose", &Enemy::RunPose);
    fields.Add("IdlePose", &Enemy::IdlePose);
    fields.Add("DistanceToGround", &Enemy::DistanceToGround);
}

void Enemy::Start() {
    if (!AnimationObject) AnimationObject = GetComponent<engine::LegacyAnimation>();
    m_characterController = GetComponent<engine::CharacterController>();
    if (AnimationObject) AnimationObject->PlayQueued(IdlePose);
}

void Enemy::Update() {
    Think();
    const bool isGrounded = GroundChecking();
    Steer();
    if (AnimationObject) AnimationObject->CrossFade(m_isRunning ? RunPose : IdlePose, kFadeSeconds);
    if (m_characterController) {
        // `Speed` scales the fall as well as the run. At 60 frames a second with the defaults, one
        // airborne frame adds -90 / 60 = -1.5, and the next then drops 1.5 * 3 / 60 = 0.075.
        m_characterController->Move((m_moveDirection + engine::kUp * m_fallVelocity) * Speed * Time::Delta());
    }
    if (!isGrounded) m_fallVelocity += GravityMult * kGravity * Time::Delta();
}

void Enemy::Think() {
    // The countdown starts at zero, so the first frame decides at once.
    if (m_secondsToThink > 0) {
        m_secondsToThink -= Time::Delta();
        return;
    }
    m_targetPosition = {Random::Range(-PatolDistance, PatolDistance), 0, Random::Range(-PatolDistance, PatolDistance)};
    m_secondsToThink = Random::Range(AiDelayMin, AiDelayMax);
    // The draw is 0 or 1, so it runs after about half of the decisions.
    m_isRunning = Random::Range(0, 2) == 0;
}

void Enemy::Steer() {
    // Height is removed so that the figure turns without tilting. Directly on the goal the
    // direction is zero, and the old rotation stays because there is nothing to look along.
    const Vec3 way = engine::Normalized(engine::ProjectOnPlane(m_targetPosition - Object().Position(), engine::kUp));
    if (way != engine::kZero) {
        Object().SetRotation(engine::Lerp(Object().Rotation(), engine::LookRotation(way), Time::Delta() * kTurnRate));
    }
    // Running eases into the new direction, while standing stops the figure at once.
    m_moveDirection = m_isRunning ? engine::Lerp(m_moveDirection, way, Time::Delta() * Slip) : engine::kZero;
}

bool Enemy::GroundChecking() const {
    const auto collider = GetComponent<engine::Collider>();
    if (!collider) return false;
    if (m_characterController && m_characterController->IsGrounded()) return true;
    const engine::Ray down{collider->WorldBounds().Center(), -engine::kUp};
    // The ray starts inside the figure's own collider, so hits on itself or its children must not
    // count as ground.
    const auto isGround = [this](const engine::RaycastHit& hit) { return !hit.collider->Object().IsUnder(Object()); };
    return std::ranges::any_of(engine::Physics::RaycastAll(down, DistanceToGround + kGroundMargin), isGround);
}

}  // namespace game
