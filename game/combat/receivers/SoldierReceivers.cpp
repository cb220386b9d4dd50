/*
 * Turns hits on a soldier's body and head into damage or into the loss of armour. Both receivers
 * ask IsProtected first: while it holds, LoseArmor spends the hit on the pieces and clears
 * bossHitState, so that the next hit reaches DealDamage. Awake looks up the keeper and the
 * controller if they are not set; without a keeper no damage is dealt and no armour is lost. The
 * body also checks for pieces that have already come off elsewhere.
 */
#include "game/combat/receivers/SoldierReceivers.h"

#include "engine/animation/rig/RagdollBlender.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "game/combat/projectile/AsBullet.h"
#include "game/enemies/soldiers/DamageManager.h"
#include "game/enemies/soldiers/EnemyAdvancedContoller.h"
#include "game/flow/feedback/HitObjectManager.h"
#include "game/flow/hud/DistanceGUIManager.h"
#include "game/flow/levels/LevelManager.h"

namespace game {
namespace {

using Icon = DistanceGUIManager::IconState;

constexpr float kArmorImpulse = 5;
constexpr float kArmorSeconds = 15;

Vec3 PushOf(const AsBullet& bullet) {
    return bullet.Object().Forward() * static_cast<float>(bullet.HitForce);
}

Vec3 BlowOf(const AsBullet& bullet) {
    // A rocket's own HitForce is not used: its blow is drawn at random, up to about 500 ahead and
    // between 300 and 550 upwards, so that it lifts the soldier as well.
    if (bullet.ammoType != AmmoType::Rocket) return PushOf(bullet);
    const auto ahead = static_cast<float>(Random::Range(0, 500));
    return bullet.Object().Forward() * ahead + engine::kUp * static_cast<float>(Random::Range(300, 550));
}

void KnockOff(SceneObject& piece, Vec3 direction) {
    piece.SetParent(Managers::LevelManager::LevelObject());
    // A piece that already has a rigidbody counts as fallen, and is neither pushed nor timed
    // again.
    if (piece.GetComponent<engine::Rigidbody>()) return;
    // A freely moving body needs a convex shape to collide with.
    if (!piece.GetComponent<engine::Collider>()) piece.AddComponent<engine::MeshCollider>().SetConvex(true);
    piece.AddComponent<engine::Rigidbody>().AddForce(direction * kArmorImpulse, engine::ForceMode::Impulse);
    engine::Destroy(piece, kArmorSeconds);
}

}  // namespace

void SoldierReceiver::Describe(engine::Fields<SoldierReceiver>& fields) {
    fields.Extends<AsBulletHiter>();
    fields.Add("DamageMult", &SoldierReceiver::DamageMult);
    fields.Add("damageManage", &SoldierReceiver::damageManage);
    fields.Add("_enemyAdvancedContoller", &SoldierReceiver::_enemyAdvancedContoller);
    fields.Add("bossHitState", &SoldierReceiver::bossHitState);
}

void SoldierReceiver::Awake() {
    AsBulletHiter::Awake();
    if (!damageManage) damageManage = GetComponentInParent<DamageManager>();
    if (!_enemyAdvancedContoller) _enemyAdvancedContoller = GetComponentInParent<EnemyAdvancedContoller>();
}

bool SoldierReceiver::IsArmoredSoldier() const {
    return _enemyAdvancedContoller && _enemyAdvancedContoller->enemyType == EnemyType::ArmoredEnemy;
}

void SoldierReceiver::LoseArmor(std::vector<Ref<SceneObject>>& pieces, Ref<SceneObject> struckPart,
                                const engine::RaycastHit& hit, AsBullet& bullet) {
    bullet.Stop();
    // Has to come before the loop, which empties the receiver's own list, because the first piece
    // is handed over here.
    ArrowHit(hit, bullet, pieces.empty() ? nullptr : pieces.front());
    if (struckPart) damageManage->doHitReaction(*struckPart, PushOf(bullet));
    for (const Ref<SceneObject> piece : std::exchange(pieces, {})) {
        if (piece) KnockOff(*piece, bullet.Object().Forward());
    }
    bossHitState = false;
}

void SoldierReceiver::DealDamage(const engine::RaycastHit& hit, AsBullet& bullet) {
    // A head with its default multiplier of 3 turns 25 damage into 75. A fraction is cut off.
    const auto damage = static_cast<int>(DamageMult * static_cast<float>(bullet.Damage));
    damageManage->ApplyDamage(damage, BlowOf(bullet), Object(), glm::distance(bullet.pointShoot, hit.point), Suffix,
                              bullet);
}

void Hit_Body::Describe(engine::Fields<Hit_Body>& fields) {
    fields.Extends<SoldierReceiver>();
    fields.Add("body", &Hit_Body::body);
    fields.Add("_objectType", &Hit_Body::_objectType);
}

void Hit_Body::OnHit(const engine::RaycastHit& hit, AsBullet& bullet) {
    DistanceGUIManager& feedback = *DistanceGUIManager::distanceGUI();
    if (bullet.ammoType == AmmoType::Rocket) feedback.ShowIcon(Icon::Explosion, 0);
    bullet.isHited = true;
    if (!damageManage) return;

    // Comes before the test for protection: if a piece shared with another part has fallen, this
    // part must not stop a hit with armour that is gone.
    ForgetFallenArmor();
    if (!IsProtected()) return TakeHit(hit, bullet);
    LoseArmor(body, AnyBodyPart(), hit, bullet);
    feedback.ShowIcon(Icon::ArmorShot, 0);
}

// Several parts of a body may share one piece.
void Hit_Body::ForgetFallenArmor() {
    const auto hasFallen = [](Ref<SceneObject> piece) { return !piece || piece->GetComponent<engine::Rigidbody>(); };
    // One fallen or destroyed piece is enough to drop the whole list, and the current hit then
    // does damage.
    if (std::ranges::none_of(body, hasFallen)) return;
    body.clear();
    bossHitState = false;
}

void Hit_Body::TakeHit(const engine::RaycastHit& hit, AsBullet& bullet) {
    DealDamage(hit, bullet);
    if (bullet.playExplosionSounds) {
        const auto clips = HitObjectManager::Instance()->ObjectTypeSoundSelect(_objectType);
        // The health is read after the damage, so the killing hit already gets the first clip of
        // its kind, if there is one, and other hits get the usual impact.
        damageManage->hp <= 0 && !clips.empty() ? AddHitBoxAudio(clips.front()) : PlayImpactOn(_objectType);
    }
    AsBulletHiter::OnHit(hit, bullet);
}

Ref<SceneObject> Hit_Body::AnyBodyPart() const {
    const auto parts = GetComponentsInChildren<engine::BodyPartCollider>();
    // With no parts, the null result makes LoseArmor skip the hit reaction.
    return parts.empty() ? Ref<SceneObject>() : Random::Pick(parts)->Object();
}

void Hit_Head::Describe(engine::Fields<Hit_Head>& fields) {
    fields.Extends<SoldierReceiver>();
    fields.Add("helmets", &Hit_Head::helmets);
}

void Hit_Head::OnHit(const engine::RaycastHit& hit, AsBullet& bullet) {
    if (damageManage) {
        const float distance = glm::distance(bullet.pointShoot, hit.point);
        if (!damageManage->m_isDead) DistanceGUIManager::distanceGUI()->ShowIcon(Icon::HeadShot, distance);
        // A helmet still in place ends the hit here, before the damage and the lines below.
        if (IsProtected()) return LoseArmor(helmets, Object(), hit, bullet);
        DealDamage(hit, bullet);
        AsBulletHiter::OnHit(hit, bullet);
        bullet.isHited = true;
    }
    AddAudio();
}

void Hit_Head::OnCollisionEnter(const engine::Collision& collision) {
    if (!IsArmoredSoldier() || !collision.collider->AttachedRigidbody()) return;
    // From now on this collider and that one pass through each other. Colliders without a
    // rigidbody, such as fixed scenery, still collide.
    engine::Physics::IgnoreCollision(*collision.ownCollider, *collision.collider);
}

}  // namespace game
