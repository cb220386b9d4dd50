/*
 * Runs the avatar through a level: it walks a path, stops at covers, opens the aim, and walks on
 * or dies. A waypoint calls `CoverStopAnim`, which either passes or sets `playerState` to idle and
 * shows the cover view; a tap then starts `FPSOpen`, and `OpenTps` leads back to the path through
 * `MoveForwardFront`. The steps in between are routines that wait, so they test the state again
 * when they wake. `isGunControl`, `isWeaponChanging` and `m_dying` decide together with
 * `playerState` whether the aim may open.
 */
#include "game/combat/avatar/PlayerController.h"

#include "engine/animation/Animator.h"
#include "engine/animation/rig/MultiAimConstraint.h"
#include "engine/audio/AudioSource.h"
#include "engine/camera/TargetGroup.h"
#include "engine/input/Input.h"
#include "engine/path/PathMover.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/drawables/Renderer.h"
#include "engine/ui/Ui.h"
#include "game/combat/avatar/AnimationController.h"
#include "game/combat/avatar/ArrowRigController.h"
#include "game/combat/avatar/AvatarSkins.h"
#include "game/combat/avatar/FPSController.h"
#include "game/combat/weapons/GunHandle.h"
#include "game/enemies/cameras/CameraManager.h"
#include "game/enemies/cameras/SlowMotionManager.h"
#include "game/enemies/soldiers/EnemyAdvancedContoller.h"
#include "game/enemies/waves/EnemyManager.h"
#include "game/flow/GameManager.h"
#include "game/flow/UIManager.h"
#include "game/flow/feedback/AudioManager.h"
#include "game/flow/feedback/LocalizationManager.h"
#include "game/flow/feedback/VibrationManager.h"
#include "game/flow/levels/LevelManager.h"
#include "game/flow/progress/PlayerData.h"
#include "game/flow/shop/InventoryManager.h"
#include "game/flow/utilities/ObjectPool.h"
#include "game/flow/utilities/WaitUtils.h"
#include "game/ui/topbar/TopBarViewModel.h"

namespace game {
namespace {

using engine::Input;
using engine::Key;
using Managers::GameManager;
using AimType = Cover::AimType;
using GameState = CameraManager::GameState;

constexpr float kSecondsToOpenAim = 0.15f;
constexpr float kSecondsToGunControl = 1;
constexpr float kSecondsToTidyUp = 1.2f;
constexpr float kSecondsToWalkCamera = 0.8f;
constexpr float kSecondsToTurn = 1;
constexpr float kSniperPatience = 1;
constexpr float kWeaponBlendRate = 5;
constexpr float kStepPitchPerSpeed = 0.2f;
constexpr float kDeathFramingRadius = 50;
constexpr Vec3 kStandingAimOffset{-10.5f, 17.29f, 0};
constexpr Vec3 kCrouchingAimOffset{5.55f, 9.32f, 0};

Views::TopBarView& Hud() {
    return ViewModels::TopBar().View();
}

void ShowSettingsButton(bool shown) {
    Hud().settingsButton->Object().SetActive(shown);
}

void ShowChangeWeaponButton(bool shown) {
    Hud().changeWeaponButton->Object().SetActive(shown);
}

SceneObject& AimPivot() {
    return *FPSController::Instance()->FPSmain;
}

// Whatever is neither standing nor crouching counts as prone, `RandomAim` too, which
// `fpsAnimation` replaces when the aim opens.
std::string_view ByPose(AimType pose, std::string_view standing, std::string_view crouching, std::string_view prone) {
    if (pose == AimType::StandAim) return standing;
    return pose == AimType::CrouchAim ? crouching : prone;
}

// Drops the height difference, so that a target above or below turns the body without tilting it.
Quat HeadingTo(Vec3 direction) {
    return engine::LookRotation(engine::ProjectOnPlane(direction, engine::kUp));
}

void MakeEnemiesLookAround() {
    constexpr std::array kMoves{"FearLookAround", "StandingLookAround", "NervousLookAround"};
    for (const auto soldier : EnemyManager::Instance()->SoldiersOnFoot()) {
        soldier->animController->Trigger(Random::Pick(kMoves), true);
    }
}

}  // namespace

void PlayerController::Describe(engine::Fields<PlayerController>& fields) {
    fields.Add("playerPath", &PlayerController::playerPath);
    fields.Add("_animationController", &PlayerController::_animationController);
    fields.Add("multiAimConstraint", &PlayerController::multiAimConstraint);
    fields.Add("AimReticleObject", &PlayerController::AimReticleObject);
    fields.Add("tpsCharacter", &PlayerController::tpsCharacter);
    fields.Add("characterFBX", &PlayerController::characterFBX);
    fields.Add("characterControl", &PlayerController::characterControl);
    fields.Add("FPSCameraRig", &PlayerController::FPSCameraRig);
    fields.Add("playerWeaponSkin", &PlayerController::playerWeaponSkin);
    fields.Add("playerRocketSkin", &PlayerController::playerRocketSkin);
    fields.Add("playerArmorSkin", &PlayerController::playerArmorSkin);
    fields.Add("enemyBullet", &PlayerController::enemyBullet);
    fields.Add("lookControl", &PlayerController::lookControl);
    fields.Add("dead", &PlayerController::dead);
    fields.Operation("LockFPSView", &PlayerController::LockFPSView);
    fields.Operation("UnlockFPSView", &PlayerController::UnlockFPSView);
    fields.Operation("UnlockFPSView_EndOfTheWeaponChangeAnimation",
                     &PlayerController::UnlockFPSView_EndOfTheWeaponChangeAnimation);
    fields.Operation("ChangeWeaponObjectWithAnimation", &PlayerController::ChangeWeaponObjectWithAnimation);
    fields.Operation("ShotAnimIsDone", &PlayerController::ShotAnimIsDone);
    fields.Operation("ShotIsNotReady", &PlayerController::ShotIsNotReady);
    fields.Operation("DeadAnimEvent", &PlayerController::DeadAnimEvent);
}

void PlayerController::Awake() {
    if (!_animationController) _animationController = GetComponent<AnimationController>();
    if (!playerPath) playerPath = GetComponent<engine::PathMover>();
    m_walkSound = Object().GetOrAddComponent<engine::AudioSource>();
    // Kept because passing a waypoint halves or mutes the volume, and `FPSOpen` has to put it
    // back.
    m_walkVolume = m_walkSound->Volume();
    m_ragdollBodies = GetComponentsInChildren<engine::Rigidbody>();
    characterControl->SetActive(true);
    Managers::LevelManager::LevelDisposing().Add(this, &PlayerController::OnLevelDisposing);
}

void PlayerController::OnEnable() {
    gunClipControl = Models::PlayerData::GunAmmo();
}

void PlayerController::Start() {
    AudioManager::Instance()->Register(m_walkSound);
    BodyAnimator().SetEnabled(true);
    // While the animator is on it alone moves the bones; `DeadAnimEvent` hands them over to
    // physics.
    RagdollBodiesIsKinematic(true);
}

engine::Animator& PlayerController::BodyAnimator() const {
    return *_animationController->animAll;
}

void PlayerController::Update() {
    // Counts game time, so it runs slower in slow motion, and starts again from 0 whenever the rig
    // has been off.
    scopeOpenTime = FPSCameraRig->IsActive() ? scopeOpenTime + Time::Delta() : 0;
    if (Input::WasPressed(Key::Pointer)) {
        // A press on the interface ends the whole update, so the steps below are skipped for that
        // frame too.
        if (engine::Pointer::IsOverUi() || engine::Pointer::Selected()) return;
        if (CanOpenAim()) {
            AimReticleObject->SetActive(false);
            StartRoutine(FPSOpen());
        }
    }
    // The patience of the sniper aim therefore counts from the release of the touch, not from its
    // start.
    if (Input::IsHeld(Key::Pointer)) fpsOpenTime = Time::Now();
    CloseIdleSniperAim();
    ApplyDevelopmentKey();
    BlendWeaponPose();
    UpdateSkipShooting();
}

void PlayerController::CoverStopAnim(const Cover& cover) {
    // Stored before the branches, as the aim reads the pose much later, when it opens.
    aimType = cover.AimAnimationType;
    crossHairType = cover.crossHairImageType;
    if (GameManager::Instance()->firstSession) return HoldForStartMenu();
    cover.CoverStop ? StopAtCover(cover) : PassCover(cover);
}

void PlayerController::HoldForStartMenu() {
    Managers::UIManager::Instance()->ShowStartMenuPopup();
    Object().SetRotation(engine::kIdentity);
    _animationController->Trigger("Stop");
    playerPath->Stop();
}

void PlayerController::PassCover(const Cover& cover) {
    const std::string move = engine::EnumName(cover.IntermediateAnimation);
    isGunControl = false;
    _animationController->Trigger(move);
    playerPath->SetSpeed(cover.Speed);
    // A speed of 5 plays the steps at their normal pitch, a speed of 2 at 0.4.
    m_walkSound->SetPitch(cover.Speed * kStepPitchPerSpeed);
    // Goes by the animation's name: `JumpOver` or `ArtJump` is silent, while `Run` and also
    // `Backflip` sound at half volume.
    m_walkSound->SetVolume(move.find("Jump") == std::string::npos ? m_walkVolume / 2 : 0);
}

void PlayerController::StopAtCover(const Cover& cover) {
    characterControl->SetActive(false);
    m_walkSound->Stop();
    // Set before the pause, so that the path has this cover's speed when `MoveForwardFront`
    // resumes it.
    playerPath->SetSpeed(cover.Speed);
    playerPath->Pause();
    playerState = PlayerState::Idle;
    _animationController->Trigger(engine::EnumName(cover.StopAnimaton));
    // Kept for leaving: `OpenTps` plays it when the avatar walks on from this cover.
    startAnimString = engine::EnumName(cover.StartAnimaton);

    // Even when the wave's first enemy is already gone: without the cover view the aim could not open, and the
    // wave, which wakes when that view is reached, would never fire.
    CameraManager::Instance()->SetGameState(GameState::PlayerCover, {}, {}, 0, true);
    if (FaceWave()) StartRoutine(WaitUtils::Execute(true, kSecondsToTidyUp, [this] { RecycleFxs(); }));
    StartRoutine(WaitUtils::Execute(false, kSecondsToGunControl, [this] {
        // Tested after the wait, because within that second the avatar may have walked on or begun
        // to die, and neither may get the gun back.
        if (playerState == PlayerState::Idle && !m_dying) isGunControl = true;
    }));
}

// Turns to the first enemy in the list. Returns false without one and leaves `lookTarget` as it
// was.
bool PlayerController::FaceWave() {
    const auto& enemies = EnemyManager::Instance()->enemyList;
    if (enemies.empty() || !enemies.front()) return false;
    lookTarget = enemies.front();
    // With `lookControl` the turn is immediate; otherwise it takes a second and keeps the body
    // upright.
    lookControl ? Object().LookAt(lookTarget->Position()) : TargetPathChange();
    AimPivot().SetLocalRotation(engine::kIdentity);
    return true;
}

void PlayerController::TargetPathChange() {
    // Two turns at once would both write the rotation in each frame.
    m_turning.Stop();
    if (lookTarget) m_turning = StartRoutine(SmoothLookAt(lookTarget->Position(), kSecondsToTurn));
}

// Heads for the point as it was at the call, so an enemy who moves meanwhile is not followed.
engine::Routine PlayerController::SmoothLookAt(Vec3 worldPoint, float duration) {
    const Quat from = Object().Rotation();
    const Quat to = HeadingTo(worldPoint - Object().Position());
    for (float elapsed = 0; elapsed < duration; elapsed += Time::Delta()) {
        Object().SetRotation(engine::Slerp(from, to, elapsed / duration));
        co_await engine::NextFrame();
    }
    // The loop stops short of the end: its last step may be at 0.98 of the turn. A duration of 0
    // comes straight here.
    Object().SetRotation(to);
}

// Splits the direction in two: the body takes the heading, the aim pivot takes the pitch. Does
// nothing without a target.
void PlayerController::SetLookTarget() {
    if (!lookTarget) return;
    m_turning.Stop();  // or it would carry the aim on, past the target
    const Vec3 direction = lookTarget->Position() - tpsCharacter->Position();
    tpsCharacter->SetRotation(HeadingTo(direction));
    const Quat pivot = AimPivot().LocalRotation();
    AimPivot().SetLocalEulerAngles({engine::EulerAngles(engine::LookRotation(direction)).x, pivot.y, pivot.z});
}

// The cover view has to be reached as well: a tap while the camera director is in another state
// opens nothing.
bool PlayerController::CanOpenAim() const {
    return !isWeaponChanging && isGunControl && !m_dying && playerState == PlayerState::Idle &&
           !EnemyManager::Instance()->enemyList.empty() &&
           CameraManager::Instance()->currentGameState == GameState::PlayerCover;
}

engine::Routine PlayerController::FPSOpen() {
    ShowSettingsButton(false);
    co_await engine::Seconds(kSecondsToOpenAim);
    // The state may have changed during the wait, and an aim opened on a walking or dying avatar
    // would take over its camera.
    if (playerState != PlayerState::Idle || m_dying) co_return;

    const bool sniping = SelectedWeapon() == WeaponType::Sniper;
    ShowChangeWeaponButton(false);
    m_walkSound->SetPitch(1);
    m_walkSound->SetVolume(m_walkVolume);
    SlowMotionManager::RestorePhysicsStep();
    // A sniper is turned to the target just once per cover, since the scope closes whenever it is
    // idle and should reopen where the player left it. Walking on sets the flag again. Other
    // weapons turn at each opening and do not use the flag up.
    if (!sniping || std::exchange(setSniperLookTarget, false)) SetLookTarget();
    fpsAnimation();
    CameraManager::Instance()->SetGameState(GameState::PlayerFPS);
    characterControl->SetActive(true);

    FPSController& aim = *FPSController::Instance();
    // Read after `SetLookTarget` has pitched the pivot, so the drag counts from the view of the
    // target.
    aim.originalRotation = AimPivot().LocalRotation();
    aim.FpsControllerReset();
    AimReticleObject->SetActive(!sniping);
    Hud().sniperScope->SetActive(sniping);
}

void PlayerController::fpsAnimation() {
    // The draw is stored, so that the shot and the rest pose which follow match the pose that was
    // drawn.
    if (aimType == AimType::RandomAim) aimType = Random::Range(0, 2) == 0 ? AimType::StandAim : AimType::CrouchAim;
    if (aimType == AimType::CrawlAim) {
        _animationController->Trigger("Fps");
    } else if (multiAimConstraint) {
        // The constraint's offset differs between standing and crouching; the prone pose leaves it
        // alone.
        multiAimConstraint->offset = aimType == AimType::StandAim ? kStandingAimOffset : kCrouchingAimOffset;
    }
    _animationController->Trigger(engine::EnumName(aimType));
}

void PlayerController::PlayShotPose() {
    _animationController->Trigger(ByPose(aimType, "StandingShoot", "CrouchShot", "ProneShoot"));
}

void PlayerController::PlayRestPose() {
    if (playerState == PlayerState::Idle)
        _animationController->Trigger(ByPose(aimType, "Stop", "StopCrouch", "StopProne"));
}

void PlayerController::CloseIdleSniperAim() {
    CameraManager& director = *CameraManager::Instance();
    if (SelectedWeapon() != WeaponType::Sniper || director.currentGameState != GameState::PlayerFPS) return;
    // 0 means that there is no touch to count from. After a release at 10.0 the scope stays up to
    // 11.0 and closes in the first frame past it.
    if (fpsOpenTime == 0 || Time::Now() - fpsOpenTime <= kSniperPatience) return;
    director.SetGameState(GameState::PlayerCover);
    shotState = ShotState::ShotisNotReady;
    fpsOpenTime = 0;
    ShowSettingsButton(true);
    ShowChangeWeaponButton(true);
    PutAimAway();
}

// With the rig left on, the next tap in the cover view would fire.
void PlayerController::PutAimAway() {
    characterControl->SetActive(false);
    Hud().sniperScope->SetActive(false);
    AimReticleObject->SetActive(false);
}

// Waits in two parts, the first in real time and the second in game time: for a `time` of 1 that
// is one real second and then half a second that slow motion stretches. Without enemies left it
// does no more than reset the launcher and show the button.
engine::Routine PlayerController::OpenTpsShot(float time) {
    ShowChangeWeaponButton(true);
    ArrowRigController::Instance()->BowReset();
    if (EnemyManager::Instance()->enemyList.empty()) co_return;
    co_await engine::RealSeconds(time);
    // A walk has begun in the meantime, and `OpenTps` has already put the aim away.
    if (playerState == PlayerState::Walk) co_return;
    co_await engine::Seconds(time / 2);
    AimPivot().SetLocalPosition(engine::kZero);
    PlayRestPose();
    PutAimAway();
    tpsCharacter->SetActive(true);
}

void PlayerController::ReturnToCover() {
    constexpr float kSecondsToCover = 1.5f;
    constexpr float kSecondsToButtons = 1.7f;
    CameraManager::Instance()->OpenCam(GameState::PlayerCover, kSecondsToCover, false,
                                       std::vector{GameState::PlayerFPS, GameState::PlayerTPS});
    // Waits 0.2 seconds longer than the time given to the camera, and then shows nothing if the
    // level has been won or lost.
    StartRoutine(WaitUtils::Execute(true, kSecondsToButtons, [this] {
        if (!Managers::LevelManager::Instance()->IsLevelUndecided()) return;
        ShowSettingsButton(true);
        ShowChangeWeaponButton(!isWeaponChanging);
    }));
}

engine::Routine PlayerController::OpenTps(float time) {
    fpsOpenTime = 0;
    ShowChangeWeaponButton(true);
    PutAimAway();
    ArrowRigController::Instance()->BowReset();
    // Set before the wait, not after it: from here on `CanOpenAim` refuses, and a pending
    // `OpenTpsShot` or gun release gives up.
    playerState = PlayerState::Walk;
    setSniperLookTarget = true;
    co_await engine::Seconds(time);

    // Counted after the wait, so shots and deaths during it are included. Without ammunition or
    // enemies the avatar stays where it is.
    const bool goesOn =
        GunHandle::Instance()->GetTotalClip() > 0 && EnemyManager::Instance()->currentLevel_enemyCounter > 0;
    if (goesOn && !dead && !m_dying && Managers::LevelManager::Instance()->IsLevelUndecided()) {
        ShowSettingsButton(true);
        MoveForwardFront(startAnimString);
        MakeEnemiesLookAround();
    }
    // Done whether or not the avatar walks on.
    ResetBodyPose();
}

engine::Routine PlayerController::HoldCover(float time) {
    // The wave's last shot leaves the aim as a walk on would, or the scope stays drawn over the cover view.
    PutAimAway();
    co_await engine::Seconds(time);
    // Unlike `OpenTps` this does not ask for ammunition, as the avatar stays at its cover.
    const bool goesOn = EnemyManager::Instance()->currentLevel_enemyCounter > 0;
    if (goesOn && !dead && !m_dying && Managers::LevelManager::Instance()->IsLevelUndecided()) ReturnToCover();
}

// `SetLookTarget` turns the body apart from its parent; with the local pose cleared it faces the
// way the avatar does again.
void PlayerController::ResetBodyPose() {
    AimPivot().SetLocalPosition(engine::kZero);
    for (const Ref<SceneObject> part : {tpsCharacter, characterFBX}) {
        part->SetLocalPosition(engine::kZero);
        part->SetLocalRotation(engine::kIdentity);
    }
}

void PlayerController::MoveForwardFront(std::string_view animState) {
    CameraManager& director = *CameraManager::Instance();
    playerState = PlayerState::Walk;
    setSniperLookTarget = true;
    isGunControl = false;
    // A turn towards the last enemy would otherwise go on while the avatar follows its path.
    m_turning.Stop();
    director.Explode = false;
    director.OpenCam(GameState::PlayerTPS, kSecondsToWalkCamera, true);
    _animationController->Trigger(animState);
    playerPath->Resume();
    m_walkSound->Play();
}

void PlayerController::LockFPSView() {
    ShowSettingsButton(false);
    ShowChangeWeaponButton(false);
    // Blocks `CanOpenAim` until `EndWeaponChange`, even if the delayed release at a cover gives
    // the gun back in between.
    isWeaponChanging = true;
    shotState = ShotState::ShotisNotReady;
    isGunControl = false;
}

void PlayerController::UnlockFPSView() {
    EndWeaponChange();
    SetLookTarget();
}

void PlayerController::UnlockFPSView_EndOfTheWeaponChangeAnimation() {
    EndWeaponChange();
    // The animation may end after the avatar has walked on, and then the body must not turn back
    // to an old target.
    if (playerState == PlayerState::Idle) SetLookTarget();
}

void PlayerController::EndWeaponChange() {
    if (Managers::LevelManager::Instance()->IsLevelUndecided()) ShowSettingsButton(true);
    ShowChangeWeaponButton(true);
    isWeaponChanging = false;
    // A change that ends during a walk leaves the gun locked; the next cover releases it.
    isGunControl = playerState == PlayerState::Idle;
}

void PlayerController::ChangeWeaponObjectWithAnimation() {
    GunHandle::Instance()->ChangeWeaponObjectWithAnimation();
}

// Slides the index to the selected weapon over several frames, so the poses blend: from 0 towards
// 2, a frame of 0.02 seconds moves it by a tenth, to 0.2.
void PlayerController::BlendWeaponPose() {
    engine::Animator& animator = BodyAnimator();
    const auto selected = static_cast<float>(SelectedWeapon());
    animator.SetFloat("WeaponIndex",
                      engine::Lerp(animator.GetFloat("WeaponIndex"), selected, kWeaponBlendRate * Time::Delta()));
}

void PlayerController::UpdateSkipShooting() {
    if (isWeaponChanging) {
        // Stays set past the change for as long as the pointer is held, so the touch that was down
        // during it does not count as a shot when it ends.
        skipShooting = true;
    } else if (skipShooting && !Input::IsHeld(Key::Pointer)) {
        StartRoutine(DisableSkipShooting());
    }
}

engine::Routine PlayerController::DisableSkipShooting() {
    // Cleared at the end of the frame, so that whatever reads the flag in the frame of the release
    // still finds it set.
    co_await engine::EndOfFrame();
    skipShooting = false;
}

void PlayerController::ApplyDevelopmentKey() {
    constexpr float kHurriedSpeed = 5;
    constexpr int kCoins = 1'000'000;
    // Works in debug mode, and in each frame while the key is held, so the coins add up quickly.
    if (!Input::IsHeld(Key::C) || !GameManager::Instance()->debugMode) return;
    playerPath->SetSpeed(kHurriedSpeed);
    InventoryManager::AddCoin(kCoins);
    InventoryManager::ShowBalance();
}

void PlayerController::PlayerDying(float time, Ref<SceneObject> enemy) {
    // The level is tested first, so `m_dying` is not set once the level is decided. The exchange
    // lets a second deadly hit fall through without a second routine.
    if (!Managers::LevelManager::Instance()->IsLevelUndecided() || std::exchange(m_dying, true)) return;
    StartRoutine(Die(time, enemy));
}

engine::Routine PlayerController::Die(float time, Ref<SceneObject> enemy) {
    ShowSettingsButton(false);
    ShowChangeWeaponButton(false);
    PutAimAway();
    VibrationManager::VibrateHigh(VibrationPreset::Error);
    CameraManager::Instance()->SetGameState(GameState::PlayerDie, [avatar = Ref(Object()), enemy] {
        engine::TargetGroup& group = *CameraManager::Instance()->PlayerDieTargetGroup;
        group.Clear();
        // Avatar and enemy get the same weight, so neither draws the frame to itself.
        for (const Ref<SceneObject> member : {avatar, enemy}) group.AddMember(member, 1, kDeathFramingRadius);
    });
    _animationController->Trigger("Dying", true);
    isGunControl = false;
    co_await engine::Seconds(time);

    // Again, because a weapon change that ended during the wait may have given the gun back.
    isGunControl = false;
    ArrowRigController::Instance()->BowReset();
    // The level can be decided in another way while the avatar falls, and must not fail after
    // that.
    if (!Managers::LevelManager::Instance()->IsLevelUndecided()) co_return;
    GameManager::Instance()->FailLevel(Managers::FailReason::Arrow_Clip_Empty,
                                       LocalizationManager::GetLocalizationString("You Died"));
}

void PlayerController::DeadAnimEvent() {
    // The animator goes first, or it would keep writing poses over the falling bodies.
    BodyAnimator().SetEnabled(false);
    RagdollBodiesIsKinematic(false);
}

void PlayerController::RagdollBodiesIsKinematic(bool activate) {
    for (const Ref<engine::Rigidbody> body : m_ragdollBodies) {
        body->SetKinematic(activate);
        // Gravity is switched on with the release and left alone when the bodies become kinematic
        // again.
        if (!activate) body->SetUseGravity(true);
    }
}

// The avatar outlives its levels, and takes nothing of one into the next.
void PlayerController::OnLevelDisposing() {
    // First of all, since a waiting routine such as `Die` or `OpenTps` would otherwise wake in the
    // next level and act on it.
    StopAllRoutines();
    m_dying = isWeaponChanging = false;
    shotState = ShotState::ShotisNotReady;
    fpsOpenTime = 0;
    m_walkSound->Stop();
    // Also clears the remembered names, or the next level's first trigger could be dropped as a
    // repeat.
    _animationController->Rewind();
    PutAimAway();
    ResetBodyPose();
}

void PlayerController::RecycleFxs() {
    GameManager& manager = *GameManager::Instance();
    if (manager.fxs.empty()) return;
    // The list is emptied before the loop, so an effect added while it runs goes into the new list
    // and waits for the next call.
    for (const Ref<SceneObject> effect : std::exchange(manager.fxs, {})) {
        if (effect) ObjectPoolExtensions::Recycle(effect);
    }
    for (const Ref<SceneObject> debris : std::exchange(manager.explodedObj, {})) {
        // Debris that still holds a live enemy is spared, but it has left the list and is not
        // looked at again here.
        if (debris && !EnemyManager::Instance()->HoldsLiveEnemy(*debris)) engine::Destroy(debris);
    }
}

void PlayerController::InitializePlayer() {
    Dress(playerWeaponSkin, GetSelectedBow());
    Dress(playerArmorSkin, GetSelectedArmor());
    Dress(playerRocketSkin, GetSelectedArrow());
    // After the dressing, when the textures of the former skins may have lost their last user.
    engine::Assets::ReleaseUnused();
}

}  // namespace game
