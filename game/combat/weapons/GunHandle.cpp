/*
 * Spends the rounds of two guns and moves the player between aim and cover as they run out. A
 * release passes the gate and the selected gun fires; once its projectile is gone, CheckClip
 * reopens the sniper's aim, hands over to the other gun, or requests cover when both are empty.
 * The selection is kept in LastPlayedWeapon, so a swap writes that first and then refreshes the
 * aim, the top bar and the gun.
 */
#include "game/combat/weapons/GunHandle.h"

#include "engine/animation/Animator.h"
#include "engine/animation/rig/AimSolvers.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Ui.h"
#include "game/combat/avatar/PlayerController.h"
#include "game/combat/weapons/GunBehaviour.h"
#include "game/enemies/cameras/AimReticle.h"
#include "game/enemies/cameras/CameraManager.h"
#include "game/enemies/waves/EnemyManager.h"
#include "game/flow/feedback/VibrationManager.h"
#include "game/flow/levels/LevelManager.h"
#include "game/flow/progress/PlayerData.h"
#include "game/ui/topbar/TopBarViewModel.h"

namespace game {
namespace {

using GameState = CameraManager::GameState;

/// How long the aim must have been open for a release to fire.
constexpr float kLeastAimSeconds = 0.5f;
// When a gun has run dry, in real time.
constexpr float kSecondsToLeaveAim = 0.5f;
constexpr float kSecondsToHandOver = 1;
constexpr float kSecondsToCoverAfterRearm = 0.3f;

constexpr float kPanelTravel = 250;
constexpr float kPanelOutSeconds = 0.5f;
constexpr float kPanelBackSeconds = 0.6f;

Views::TopBarView& Hud() {
    return ViewModels::TopBar().View();
}

void RequestCover(float delay) {
    CameraManager::Instance()->OpenCam(GameState::PlayerCover, delay, false);
}

bool Refuse(std::string_view reason) {
    engine::Log::Info(reason);
    return false;
}

}  // namespace

void GunHandle::Describe(engine::Fields<GunHandle>& fields) {
    fields.Add("WeaponDatas", &GunHandle::WeaponDatas);
}

void GunHandle::Awake() {
    // Drops a pending hand-over, which would otherwise request cover and switch guns while the
    // level is being torn down.
    Managers::LevelManager::LevelDisposing().Add(this, [this] { engine::Tweens::Kill(*this); });
}

void GunHandle::InitializeWeapon() {
    m_bulletView = engine::RectTransform::Of(*Hud().bulletIndicator->Object().Parent());
    m_bulletViewX = m_bulletView->AnchoredPosition().x;

    Models::PlayerData::LastPlayedWeapon.Set(WeaponType::Rocket);
    SelectedGun().Clip = Models::PlayerData::GunAmmo();
    GunBehaviour::ShowRounds(SelectedGun().Clip);
    ChangeWeaponObjectWithAnimation();
    PlayerController::Instance()->BodyAnimator().SetFloat("WeaponIndex", 1);
    PresentSelectedGun();
}

GunBehaviour& GunHandle::SelectedGun() const {
    return *WeaponDatas.at(SelectedWeapon());
}

// Both kinds must be in WeaponDatas, because `at` throws on a missing one.
GunBehaviour& GunHandle::OtherGun() const {
    return *WeaponDatas.at(SelectedWeapon() == WeaponType::Rocket ? WeaponType::Sniper : WeaponType::Rocket);
}

int GunHandle::GetTotalClip() const {
    return SelectedGun().Clip + OtherGun().Clip;
}

bool GunHandle::PassesShotGate() const {
    PlayerController& avatar = *PlayerController::Instance();
    if (avatar.isWeaponChanging) return Refuse("IF Is Weapon Changing");
    // The flag is spent by the release it swallows, so it costs one attempt. A release during a
    // weapon change has already returned above and leaves it set.
    if (std::exchange(avatar.skipShooting, false)) return Refuse("IF Skip Shooting");
    if (SelectedGun().Clip < 1) return Refuse("IF WeaponDatas[wType].Clip < 1");
    return avatar.isGunControl && avatar.characterControl->IsActive() && avatar.scopeOpenTime > kLeastAimSeconds;
}

void GunHandle::Shoot() {
    if (!PassesShotGate()) return;
    PlayerController& avatar = *PlayerController::Instance();
    GunBehaviour& gun = SelectedGun();
    // Cleared even if the gun then refuses, so the next release must again find more than half a
    // second of open aim.
    avatar.scopeOpenTime = 0;
    if (!gun.Shoot(engine::WhileAlive(*this, [this] { CheckClip(); }))) return;

    // Control is taken away after a shot; CheckClip gives it back only while the sniper is
    // selected.
    avatar.isGunControl = false;
    avatar.shotState = ShotState::ShotisNotReady;
    --avatar.gunClipControl;
    avatar.fpsOpenTime = Time::Now();
    ViewModels::TopBar().Model().Bullet.SetValue(gun.Clip);
    GunBehaviour::ShowRounds(gun.Clip);
    VibrationManager::Haptic(VibrationType::Rigid);
    PlayerShootAction.Raise();
}

void GunHandle::CheckClip() {
    // Once the level is decided, a late projectile changes neither camera nor gun.
    if (!Managers::LevelManager::Instance()->IsLevelUndecided()) return;
    if (GetTotalClip() <= 0) {
        RequestCover(0);  // which, without rounds, loses the level
        Hud().settingsButton->Object().SetActive(true);
        return;
    }
    // The hand-over only schedules the switch, so the check below still sees the emptied gun. An
    // empty sniper therefore has its view opened again, and cover is requested half a second
    // later.
    if (SelectedGun().Clip <= 0) HandOverToOtherGun();
    if (SelectedWeapon() != WeaponType::Sniper) return;

    PlayerController& avatar = *PlayerController::Instance();
    CameraManager::Instance()->OpenCam(GameState::PlayerFPS, 0, false);
    avatar.shotState = ShotState::ShotisReady;
    avatar.isGunControl = true;
}

void GunHandle::HandOverToOtherGun() {
    PlayerController::Instance()->LockFPSView();
    engine::Tweens::DelayedCall(this, kSecondsToLeaveAim, [] {
        RequestCover(0);
        PlayerController::Instance()->PutAimAway();
        Hud().changeWeaponButton->SetInteractable(false);
    });
    engine::Tweens::DelayedCall(this, kSecondsToHandOver, [this] { SwitchGun(false); });
}

void GunHandle::ReInitialize(bool applyUsedSniperAmmo, bool applyUsedRocketAmmo, bool retry) {
    GunHandle& holder = *Instance();
    holder.WeaponDatas.at(WeaponType::Sniper)->ReinitializeGun(applyUsedSniperAmmo, retry);
    holder.WeaponDatas.at(WeaponType::Rocket)->ReinitializeGun(applyUsedRocketAmmo, retry);
    // With the sniper selected at 0 rounds and the rocket gun at 4, cover is requested with a 0.3
    // s delay and the guns are swapped; with both at 0, only cover is requested.
    if (holder.SelectedGun().Clip > 0) return;

    RequestCover(kSecondsToCoverAfterRearm);
    if (holder.OtherGun().Clip <= 0) return;
    PlayerController::Instance()->LockFPSView();
    holder.SwitchGun(false);
}

void GunHandle::SwitchGun(bool forceToSwitch) {
    // An unforced swap with no enemies left returns before the selection is touched.
    if (!forceToSwitch && EnemyManager::Instance()->enemyList.empty()) return;
    // OtherGun is resolved before the write. From here on SelectedGun means the gun being switched
    // to, and the calls below rely on that.
    Models::PlayerData::LastPlayedWeapon.Set(OtherGun().WeaponType);
    SelectedGun().ApplySensitivity();

    PlayerController& avatar = *PlayerController::Instance();
    avatar.LockFPSView();
    if (forceToSwitch) {
        ChangeWeaponObjectWithAnimation();
        avatar.UnlockFPSView_EndOfTheWeaponChangeAnimation();
    } else {
        avatar.BodyAnimator().SetTrigger("SwapToSniperOrRocket");
    }
    PresentSelectedGun();
    SelectedGun().InitializeGun();
    SlideAmmoPanel();
    CheckChangeWeaponButtonState();
}

void GunHandle::PresentSelectedGun() const {
    const bool rocket = SelectedWeapon() == WeaponType::Rocket;
    const CameraManager& director = *CameraManager::Instance();
    if (director.AimIK) director.AimIK->aimTransform = SelectedGun().AmmoPivot;
    if (director.aimReticle) director.aimReticle->ShowCrosshairRectangle(rocket);
    // The button shows the gun it would change to, not the one in hand.
    Hud().changeWeaponButtonImage->SetSprite(rocket ? Hud().changeWeaponButton_SniperIcon
                                                    : Hud().changeWeaponButton_RocketIcon);
}

void GunHandle::SlideAmmoPanel() {
    if (!m_bulletView) return;
    // Ends a slide still under way, so two moves don't pull on the panel. Targets are worked out
    // from the resting place, so repeated swaps can't make it drift: resting at 40, it goes to 290
    // and back to 40.
    engine::Tweens::Kill(*m_bulletView);
    engine::UiTweens::AnchoredMoveX(*m_bulletView, m_bulletViewX + kPanelTravel, kPanelOutSeconds).OnComplete([this] {
        // Read when the panel is fully out, so sprite and count match the gun selected by then.
        const bool rocket = SelectedWeapon() == WeaponType::Rocket;
        Hud().remainingAmmoImage->SetSprite(rocket ? Hud().remainingRocketIcon : Hud().remainingSniperIcon);
        GunBehaviour::ShowRounds(SelectedGun().Clip);
        engine::UiTweens::AnchoredMoveX(*m_bulletView, m_bulletViewX, kPanelBackSeconds);
    });
}

bool GunHandle::CheckChangeWeaponButtonState() const {
    const bool hasRounds = OtherGun().Clip > 0;
    Hud().ammoCountImage->SetSprite(hasRounds ? Hud().ammoReoladIcon : Hud().noAmmoIcon);
    Hud().changeWeaponButton->SetInteractable(hasRounds);
    return hasRounds;
}

void GunHandle::ChangeWeaponObjectWithAnimation() {
    for (const auto& [kind, gun] : WeaponDatas) gun->Weapon->SetActive(kind == SelectedWeapon());
}

}  // namespace game
