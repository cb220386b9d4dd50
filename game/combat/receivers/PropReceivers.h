#pragma once

#include "engine/physics/ContactListener.h"
#include "game/combat/receivers/AsBulletHiter.h"

namespace game {

class DamageManager;

/// A prop or a surface that sounds and splinters like its material, and takes damage if it has a keeper.
class Hit_Box : public AsBulletHiter {
public:
    HitObjectType _objectType = HitObjectType::Default;
    float DamageMult = 1;
    /// When not set, the nearest on or above this object.
    Ref<DamageManager> damageManage;
    /// Leaves its parent for the level at its start.
    bool setMainParent = false;

    static void Describe(engine::Fields<Hit_Box>& fields);

    void OnHit(const engine::RaycastHit& hit, AsBullet& bullet) override;

private:
    void Start() override;
};

/// Bursts when hit, and blows apart what lies within `radius`.
class Hit_Barrier : public AsBulletHiter {
public:
    float explosionPower = 0;
    float radius = 0;
    /// Where the force has faded to nothing.
    float radiusexp = 0;

    static void Describe(engine::Fields<Hit_Barrier>& fields);

    void OnHit(const engine::RaycastHit& hit, AsBullet& bullet) override;
};

/// When hit, it wakes the enemies and throws what lies within `radius`. When a load tagged "SmashSide" enters it, it
/// crushes the enemies within twice that.
class Hit_Bonus : public AsBulletHiter, public engine::ContactListener {
public:
    float explosionPower = 0;
    float radius = 0;
    float radiusexp = 0;
    // The centres of the throw and of the crush, in the world; zero for its own position.
    Vec3 explosionPos = engine::kZero;
    Vec3 enemyPos = engine::kZero;
    /// Shown by the first crush, at `effectPos` in this object's space.
    Template smokeEffect;
    Vec3 effectPos = engine::kZero;

    static void Describe(engine::Fields<Hit_Bonus>& fields);

    void OnHit(const engine::RaycastHit& hit, AsBullet& bullet) override;
    void OnTriggerEnter(engine::Collider& other) override;

    /// Where a falling load crushes every keeper, and how far from there.
    Vec3 CrushCenter() const { return OrOwnPosition(enemyPos); }
    float CrushReach() const { return radius * 2; }

private:
    void Start() override;

    void ShowSmokeOnce();
    Vec3 OrOwnPosition(Vec3 place) const { return place == engine::kZero ? Object().Position() : place; }

    bool m_effectState = false;
};

/// Ends a projectile's flight.
class Hit_DoubleShot : public AsBulletHiter {
public:
    void OnHit(const engine::RaycastHit& hit, AsBullet& bullet) override;
};

/// A rope whose hit drops the body that it belongs to.
class Hit_Line : public AsBulletHiter {
public:
    void OnHit(const engine::RaycastHit& hit, AsBullet& bullet) override;
};

}  // namespace game
