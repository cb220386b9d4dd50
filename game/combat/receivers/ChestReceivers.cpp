/*
 * Opens a chest that is hit and pays out its coins. Both receivers share OpenAndPay and then leave
 * the sticking and the particles to the base; each brings its own coin animation, and one adds
 * sounds and a vibration.
 */
#include "game/combat/receivers/ChestReceivers.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Colliders.h"
#include "engine/render/Camera.h"
#include "game/combat/projectile/AsBullet.h"
#include "game/flow/feedback/VibrationManager.h"
#include "game/flow/hud/CoinManager.h"
#include "game/flow/shop/InventoryManager.h"
#include "game/ui/topbar/TopBarViewModel.h"

namespace game {
namespace {

constexpr int kFlyingCoins = 10;

}  // namespace

void ChestReceiver::OpenAndPay() {
    InventoryManager::AddCoin(kCoins);
    if (const auto lid = GetComponent<engine::Animator>()) lid->Play("ChestOpen");
    // With the box switched off, later rays no longer meet it, which keeps the chest from paying
    // again.
    if (const auto box = GetComponent<engine::BoxCollider>()) box->SetEnabled(false);
    InventoryManager::ShowBalance();
    ViewModels::TopBar().Model().ShowMoney.SetValue(true);
}

void Hit_Chest::Describe(engine::Fields<Hit_Chest>& fields) {
    fields.Extends<AsBulletHiter>();
    fields.Add("objectType", &Hit_Chest::objectType);
}

void Hit_Chest::OnHit(const engine::RaycastHit& hit, AsBullet& bullet) {
    if (bullet.playExplosionSounds) PlayImpactOn(objectType);
    OpenAndPay();
    CoinManager::Instance()->AddCoinsHouse(kFlyingCoins);
    VibrationManager::Haptic(VibrationType::Medium);
    bullet.isHited = true;
    AsBulletHiter::OnHit(hit, bullet);
    AddAudio();
}

void Hit_MoneyChest::OnHit(const engine::RaycastHit& hit, AsBullet& bullet) {
    // The coins start from the chest's place on the screen, with the depth dropped.
    const Vec3 onScreen = engine::Camera::Main()->WorldToScreenPoint(Object().Position());
    CoinManager::Instance()->Animate({onScreen.x, onScreen.y, 0}, kFlyingCoins);
    OpenAndPay();
    AsBulletHiter::OnHit(hit, bullet);
}

}  // namespace game
