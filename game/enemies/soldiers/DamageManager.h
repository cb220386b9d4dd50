#pragma once

#include "engine/Engine.h"

#include <vector>

namespace engine {
class RagdollBlender;
class Rigidbody;
class Slider;
}  // namespace engine

namespace game {

class AsBullet;
class EnemyAdvancedContoller;

/// Keeps the hit points of a soldier, or of anything else that takes damage, and runs its death in the physics step
/// after they are gone. An object tagged "Target" never dies.
class DamageManager : public engine::Component {
public:
    /// Raised to alert the soldier.
    Event<> DamageShootAction;
    /// One of these replaces the object at its death; without any it falls as a ragdoll.
    std::vector<Template> deadbody;
    float DeadBodyLifeTime = 60;
    int hp = 100;
    /// Never dies.
    bool IsPlayer = false;
    Ref<engine::Slider> healthBar;
    bool m_isDead = false;
    /// Scales the next hit reaction only.
    float m_HitForce = kUsualHitForce;

    // The last hit.
    float distancedamage = 0;
    int deadsuffix = 0;
    Vec3 hitvelocity = engine::kZero;
    Ref<SceneObject> hitobject;

    static void Describe(engine::Fields<DamageManager>& fields);

    /// Returns whether the hit points are gone, but false for one who is already dead.
    virtual bool ApplyDamage(int damage, Vec3 velosity, Ref<SceneObject> hit, float distance);
    /// A direct hit. It counts even on the dead.
    virtual bool ApplyDamage(int damage, Vec3 velosity, Ref<SceneObject> hit, float distance, int suffix,
                             Ref<AsBullet> bullet);
    /// Knocks the soldier down by a blow on the body part that `hit` carries.
    void doHitReaction(SceneObject& hit, Vec3 velosity);
    /// After `time` seconds, every soldier who is waiting now opens fire, and the tanks are alerted.
    static void EnemysEvent(float time);
    /// The next physics step brings the death.
    bool IsDoomed() const;
    /// Dies, once.
    void Dead(int suffix);

    void RagdollBodiesIsKinematic(bool activate);
    /// Gives a dead body the pose and the hit effects of the living one, and the blow that killed it.
    void CopyTransformsRecurse(SceneObject& src, SceneObject& dst);
    /// Depth first, among the objects below `parent`.
    static Ref<SceneObject> FindChildWithTag(const SceneObject& parent, std::string_view tag);

protected:
    virtual void AfterDead(int /*suffix*/) {}

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    static constexpr float kUsualHitForce = 16;

    void FixedUpdate() override;

    void TakeHit(int damage, Vec3 velocity, Ref<SceneObject> hit, float distance);
    void ReleaseFallingObstacle();
    void WatchRagdoll(engine::RagdollBlender& ragdoll);
    void OnKnockedDown();
    void Alert();
    bool WakeUp();
    void LeaveDeadBody();
    void FallAsRagdoll();
    void CountDeath();

    Ref<EnemyAdvancedContoller> m_soldier;
    std::vector<Ref<engine::Rigidbody>> m_ragdollBodies;
};

}  // namespace game
