#pragma once

#include "engine/physics/ContactListener.h"
#include "game/combat/receivers/AsBulletHiter.h"

namespace game {

class DamageManager;
class EnemyAdvancedContoller;

/// What the receivers on a soldier's body and head share: damage through his keeper, and armour that takes one hit.
class SoldierReceiver : public AsBulletHiter {
public:
    float DamageMult = 1;
    // When not set, the nearest on or above this object.
    Ref<DamageManager> damageManage;
    Ref<EnemyAdvancedContoller> _enemyAdvancedContoller;
    /// An armoured soldier still wears armour here.
    bool bossHitState = false;

    static void Describe(engine::Fields<SoldierReceiver>& fields);

protected:
    void Awake() override;

    bool IsArmoredSoldier() const;
    bool IsProtected() const { return bossHitState && IsArmoredSoldier(); }
    /// The armour stops the projectile and flies off, and the soldier is knocked down by a blow on `struckPart`.
    void LoseArmor(std::vector<Ref<SceneObject>>& pieces, Ref<SceneObject> struckPart, const engine::RaycastHit& hit,
                   AsBullet& bullet);
    void DealDamage(const engine::RaycastHit& hit, AsBullet& bullet);
};

class Hit_Body : public SoldierReceiver {
public:
    /// The pieces of armour.
    std::vector<Ref<SceneObject>> body;
    HitObjectType _objectType = HitObjectType::Human;

    static void Describe(engine::Fields<Hit_Body>& fields);

    void OnHit(const engine::RaycastHit& hit, AsBullet& bullet) override;

private:
    void ForgetFallenArmor();
    void TakeHit(const engine::RaycastHit& hit, AsBullet& bullet);
    Ref<SceneObject> AnyBodyPart() const;
};

class Hit_Head : public SoldierReceiver, public engine::ContactListener {
public:
    std::vector<Ref<SceneObject>> helmets;

    Hit_Head() { DamageMult = 3; }

    static void Describe(engine::Fields<Hit_Head>& fields);

    void OnHit(const engine::RaycastHit& hit, AsBullet& bullet) override;
    void OnCollisionEnter(const engine::Collision& collision) override;
};

}  // namespace game
