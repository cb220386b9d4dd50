/*
 * Switches between the level's virtual cameras and runs what goes with them: the aim's zoom, slow
 * motion, the chase after a projectile and the group shot from the cover. Most switches go through
 * CloseVirtualCams and then Show, as Show alone leaves the other cameras on. The shot handlers
 * sort their loose arguments by type, set the enemies' pace and start the fitting camera. Longer
 * sequences are routines, which must look again after each wait, because enemies, bullets and
 * cameras can change meanwhile.
 */
#include "game/enemies/cameras/CameraFollow.h"

#include "engine/audio/AudioSource.h"
#include "engine/camera/CameraBodies.h"
#include "engine/camera/ImpulseSource.h"
#include "engine/camera/TargetGroup.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/input/Input.h"
#include "engine/path/PathMover.h"
#include "engine/render/Camera.h"
#include "game/combat/avatar/AnimationController.h"
#include "game/combat/avatar/PlayerController.h"
#include "game/combat/projectile/AsBullet.h"
#include "game/combat/projectile/CombatKit.h"
#include "game/combat/weapons/GunBehaviour.h"
#include "game/enemies/cameras/AimReticle.h"
#include "game/enemies/cameras/CameraManager.h"
#include "game/enemies/soldiers/EnemyAdvancedContoller.h"
#include "game/enemies/waves/EnemyManager.h"
#include "game/flow/GameManager.h"
#include "game/flow/feedback/LocalizationManager.h"
#include "game/flow/feedback/VibrationManager.h"
#include "game/flow/tutorial/ArcherTutorialBehaviour.h"
#include "game/flow/utilities/WaitUtils.h"

namespace game::Camera {
namespace {

using Managers::GameManager;

constexpr float kOpenFieldOfView = 60;
constexpr float kAimedFieldOfView = 50;
constexpr float kZoomSmoothing = 0.5f;
constexpr float kPhysicsStep = 0.02f;
constexpr float kFirstCoverDamping = 0;
constexpr float kCoverDamping = 4;
constexpr float kFollowFarther = 12;
constexpr float kFollowFastest = 20;
constexpr float kFollowSlow = 5;
constexpr float kWatchSpeed = 60;
constexpr float kEnemyPauseSeconds = 1.5f;
// The speed is damped towards this value but the chase ends at kEndOfSlowDown, a little above it.
// Damping only creeps up on its target, so an end at or below the target might never be reached.
constexpr float kSlowestFollow = 4;
constexpr float kEndOfSlowDown = 5;
constexpr float kSlowDownTick = 0.01f;
constexpr float kSlowDownSmoothing = 0.008f;
constexpr float kGroupShotSeconds = 5;
constexpr int kHitFlags = 5;

/// The arguments of one kind, in the order given.
template <class T>
std::vector<T> OfKind(std::span<const ShotArgument> arguments) {
    std::vector<T> found;
    for (const ShotArgument& argument : arguments) {
        // Matches the exact type only: an int passed where a float is meant is not found among the
        // floats.
        if (const T* value = std::get_if<T>(&argument)) found.push_back(*value);
    }
    return found;
}

template <class T>
T At(const std::vector<T>& list, std::size_t index) {
    // A missing argument reads as false, zero or an empty reference, so callers may leave out
    // trailing values of a kind.
    return index < list.size() ? list[index] : T{};
}

}  // namespace

void CameraFollow::Describe(engine::Fields<CameraFollow>& fields) {
    fields.Add("PlayerMainCamera", &CameraFollow::PlayerMainCamera);
    fields.Add("StartMenuCamera", &CameraFollow::StartMenuCamera);
    fields.Add("CoverStopCamera", &CameraFollow::CoverStopCamera);
    fields.Add("TPSFollowCamera", &CameraFollow::TPSFollowCamera);
    fields.Add("FPSCamera", &CameraFollow::FPSCamera);
    fields.Add("FullFollowCamera", &CameraFollow::FullFollowCamera);
    fields.Add("HalfFollowCamera", &CameraFollow::HalfFollowCamera);
    fields.Add("EnemyShowDead", &CameraFollow::EnemyShowDead);
    fields.Add("slowDownFactor", &CameraFollow::slowDownFactor);
    fields.Add("slowDownFLength", &CameraFollow::slowDownFLength);
}

void CameraFollow::Awake() {
    if (PlayerMainCamera) PlayerMainCamera->SetEnabled(false);
    CloseVirtualCams();
    // The main camera, switched off above, is switched on again at the start of this routine,
    // which then shows the third-person camera without damping.
    StartRoutine(TpsCamOpen(0, {}, {}, true));
}

void CameraFollow::Update() {
    if (IsShown(FPSCamera)) ZoomTheAim();
    if (SlowMotion) RampTimeBack();
    HideTutorialHints();
}

void CameraFollow::ZoomTheAim() {
    // The same answer drives the crosshair's colour and the zoom, so both change together.
    const bool aimed = GunBehaviour::CrosshairTarget();
    if (const auto director = CameraManager::Instance(); director && director->aimReticle) {
        director->aimReticle->CrossHairControl(aimed);
    }
    // m_BlendVelocity carries over from frame to frame, which keeps the zoom smooth when the aim
    // moves on or off a target halfway.
    FPSCamera->fieldOfView = engine::SmoothDamp(FPSCamera->fieldOfView, aimed ? kAimedFieldOfView : kOpenFieldOfView,
                                                m_BlendVelocity, kZoomSmoothing, Time::Delta());
}

void CameraFollow::RampTimeBack() {
    // Uses real time, since game time is itself slowed. If slowDownFLength is 2, a frame of 0.02
    // seconds adds 0.01, and a climb from 0.1 to 1 takes 1.8 seconds.
    const float scale = std::clamp(Time::Scale() + Time::RealDelta() / slowDownFLength, 0.0f, 1.0f);
    Time::SetScale(scale);
    // The exact comparison works because the clamp returns precisely 1 once the sum reaches it.
    if (scale == 1) SlowMotion = false;
}

void CameraFollow::HideTutorialHints() const {
    const auto game = GameManager::Instance();
    const auto tutorial = ArcherTutorialBehaviour::ArcherTutorial();
    if (!game || game->IsTutorialCompleted || !tutorial || !IsShown(FullFollowCamera)) return;
    if (!tutorial->allClosed) tutorial->Initialize();
}

// The cameras.

void CameraFollow::CloseVirtualCams() {
    for (const auto& camera :
         {StartMenuCamera, FPSCamera, EnemyShowDead, FullFollowCamera, HalfFollowCamera, TPSFollowCamera}) {
        if (camera) camera->Object().SetActive(false);
    }
    // Kept out of the list above because it is of another type.
    if (CoverStopCamera) CoverStopCamera->Object().SetActive(false);
    if (FPSCamera) FPSCamera->fieldOfView = kOpenFieldOfView;
    // Follow and look-at targets of these cameras are lost on each close, so they must be set
    // after it. TPSFollowCamera is not among them, which lets TpsCamOpen set its targets before
    // closing.
    for (const auto& camera : {FullFollowCamera, HalfFollowCamera, EnemyShowDead}) ClearTargets(camera);
    engine::ImpulseSource::SetTimeBase(engine::TimeBase::Game);
}

void CameraFollow::Show(const Ref<engine::VirtualCamera>& camera) {
    if (camera) camera->Object().SetActive(true);
}

bool CameraFollow::IsShown(const Ref<engine::VirtualCamera>& camera) {
    return camera && camera->Object().IsActive();
}

void CameraFollow::ClearTargets(const Ref<engine::VirtualCamera>& camera) {
    if (!camera) return;
    camera->follow = {};
    camera->lookAt = {};
}

// Prepares the third-person camera at once but shows it only after `time` seconds. The avatar is
// the default target, and each of the two objects replaces it only if given.
engine::Routine CameraFollow::TpsCamOpen(float time, Ref<SceneObject> FirstlookAt, Ref<SceneObject> Firstfollow,
                                         bool firstCover) {
    if (PlayerMainCamera && !PlayerMainCamera->IsEnabled()) PlayerMainCamera->SetEnabled(true);
    // The result is not used: even when the level is lost here, the camera still opens.
    FailWhenOutOfAmmo();
    if (TPSFollowCamera) {
        if (const auto framing = TPSFollowCamera->GetComponent<engine::FramingFollow>()) {
            // No damping on the first cover, so the camera starts in place and does not glide
            // there.
            framing->damping = Vec3(firstCover ? kFirstCoverDamping : kCoverDamping);
        }
        if (const auto avatar = PlayerController::Instance()) {
            TPSFollowCamera->lookAt = TPSFollowCamera->follow = avatar->Object();
        }
        if (FirstlookAt) TPSFollowCamera->lookAt = FirstlookAt;
        if (Firstfollow) TPSFollowCamera->follow = Firstfollow;
    }
    co_await engine::Seconds(time);
    // The group shot may have begun during the wait; it then keeps the screen.
    if (CoverStopCamera && CoverStopCamera->Object().IsActive()) co_return;
    CloseVirtualCams();
    Show(TPSFollowCamera);
    // In the first session the start menu's camera at once replaces the one just shown.
    if (const auto game = GameManager::Instance(); game && game->firstSession) StartCamEffect();
}

void CameraFollow::StartCamEffect() {
    CloseVirtualCams();
    Show(StartMenuCamera);
}

void CameraFollow::FpsCamEffect() {
    CloseVirtualCams();
    Show(FPSCamera);
}

void CameraFollow::ShowEnemyDead(Ref<SceneObject> target) {
    if (!EnemyShowDead) return;
    EnemyShowDead->lookAt = target;
    // Shown without closing the others, so those already active stay active.
    Show(EnemyShowDead);
}

void CameraFollow::DoSlowMotion(bool slowState) {
    // A false value does not end slow motion; RampTimeBack does that by itself.
    if (!slowState) return;
    SlowMotion = true;
    Time::SetScale(slowDownFactor);
    // Reads the scale just set, so the order matters. At a scale of 0.1 the step becomes 0.002,
    // which keeps the number of physics steps per real second unchanged.
    Time::SetFixedStep(Time::Scale() * kPhysicsStep);
}

void CameraFollow::Closed() {
    const auto avatar = PlayerController::Instance();
    if (!avatar) return;
    if (IsShown(FPSCamera)) {
        avatar->isGunControl = true;
        avatar->AddShotFlag(ShotState::FpsisReady);
        if (avatar->_animationController) avatar->_animationController->AnyStateAnimControl("Fps", "Fps", false);
    }
    // The checks run in order and a later one wins: the group shot gives gun control back even if
    // a follow camera is still on, and the third-person camera takes it away again. With none
    // shown, it stays as it was.
    if (IsShown(FullFollowCamera)) avatar->isGunControl = false;
    if (IsShown(HalfFollowCamera)) avatar->isGunControl = false;
    if (CoverStopCamera && CoverStopCamera->Object().IsActive()) avatar->isGunControl = true;
    if (IsShown(TPSFollowCamera)) avatar->isGunControl = false;
}

// Following a projectile.

void CameraFollow::SetBulletFollow(Ref<SceneObject> bulletHit, float distance, bool follow, bool hit) {
    followEnd = false;
    // Comes before the targets are set, as it clears them. When there is no object to follow, the
    // method stops after this and leaves all the virtual cameras closed.
    CloseVirtualCams();
    if (!bulletHit) return;
    if (follow) {
        if (const auto mover = bulletHit->GetComponent<engine::PathMover>()) mover->PauseFor(kEnemyPauseSeconds);
        if (FullFollowCamera) {
            FullFollowCamera->follow = FullFollowCamera->lookAt = bulletHit;
            if (const auto orbit = FullFollowCamera->GetComponent<engine::FreeLook>()) orbit->verticalAxis = 1;
            Show(FullFollowCamera);
        }
        if (distance > kFollowFarther) {
            // Must be set before the routine starts, which takes its smoothing from it. A distance
            // of 15 gives 15 and one of 40 gives 20, while 12 or less gives the fixed slow speed
            // and no routine.
            _bulletSpeed = std::min(distance, kFollowFastest);
            StartRoutine(VelocityUpdate(bulletHit));
        } else {
            _bulletSpeed = kFollowSlow;
        }
    } else {
        _bulletSpeed = kWatchSpeed;
        if (HalfFollowCamera) {
            HalfFollowCamera->follow = HalfFollowCamera->lookAt = bulletHit;
            // Without a follow target the camera keeps its place and only turns after the
            // projectile.
            if (hit) HalfFollowCamera->follow = {};
            Show(HalfFollowCamera);
        }
    }
    if (const auto bullet = bulletHit->GetComponent<AsBullet>()) {
        bullet->MuzzleVelocity = _bulletSpeed;
        if (bullet->rotationObject) bullet->rotationObject->speed.z = _bulletSpeed;
    }
}

// Slows a followed projectile step by step, with its spin and sound, until it is slow enough, gone
// or inactive, the avatar walks or the game restarts. The smoothing is fixed by the starting
// speed: 20 gives 0.16 seconds.
engine::Routine CameraFollow::VelocityUpdate(Ref<SceneObject> bullet) {
    const float smoothing = _bulletSpeed * kSlowDownSmoothing;
    while (bullet) {
        // Reset on each pass, so the damping builds up no momentum and the slow-down stays gentle.
        float velocity = 0;
        _bulletSpeed = engine::SmoothDamp(_bulletSpeed, kSlowestFollow, velocity, smoothing, kSlowDownTick);
        const auto projectile = bullet->GetComponent<AsBullet>();
        if (projectile) {
            projectile->BulletVelocity(_bulletSpeed);
            if (projectile->rotationObject) projectile->rotationObject->speed.z = _bulletSpeed;
        }
        const auto sound = bullet->GetComponent<engine::AudioSource>();
        if (sound) {
            sound->SetLoop(true);
            // The pitch falls with the speed: 1 at 20, 0.75 at 15, and 0.5 from 10 downwards.
            sound->SetPitch(std::clamp(_bulletSpeed / 20, 0.5f, 1.0f));
        }
        const auto avatar = PlayerController::Instance();
        const auto game = GameManager::Instance();
        const bool over = _bulletSpeed < kEndOfSlowDown || !bullet->IsActive() ||
                          (avatar && avatar->playerState == PlayerState::Walk) || (game && game->_restart);
        if (over) {
            // Ends the loop that this routine switched on; otherwise the sound would go on after
            // the chase.
            if (sound) sound->SetLoop(false);
            co_return;
        }
        // Real seconds, so slow motion does not stretch the chase. The bullet may vanish during
        // the wait, which is why the loop's condition tests it again.
        co_await engine::RealSeconds(kSlowDownTick);
    }
}

// The group shot from the cover.

engine::Routine CameraFollow::CoverStopCamEffect(float time) {
    FailWhenOutOfAmmo();
    if (EnemiesRemain()) {
        for (const auto mover : EnemyManager::Instance()->EnemyComponents<engine::PathMover>()) mover->SetSpeed(1);
    }
    // A time of exactly 1 is a signal and not a delay: the routine then waits for followEnd and a
    // released pointer, and after that one real second. Other values wait in game time.
    if (time == 1) {
        co_await engine::Until([this] { return followEnd && !engine::Input::IsHeld(engine::Key::Pointer); });
        co_await engine::RealSeconds(1);
    } else {
        co_await engine::Seconds(time);
    }
    // Looked up only after the wait, as the first enemy may have changed or died by then.
    const Ref<SceneObject> enemy = FirstEnemy();
    if (!enemy) co_return;

    if (const auto avatar = PlayerController::Instance()) {
        for (const auto& part : {avatar->tpsCharacter, avatar->characterFBX}) {
            if (!part) continue;
            part->SetLocalPosition(engine::kZero);
            part->SetLocalRotation(engine::kIdentity);
            part->SetLocalScale(Vec3(1));
        }
    }
    CloseVirtualCams();
    if (!CoverStopCamera) co_return;
    CoverStopCamera->Object().SetActive(true);
    // Empties the group of an earlier shot, or its members would still pull on the framing.
    CoverStopCamera->Clear();
    if (const auto avatar = PlayerController::Instance()) CoverStopCamera->AddMember(avatar->Object(), 0, 0);
    CoverStopCamera->AddMember(enemy, 1, 0);
    co_await engine::Seconds(kGroupShotSeconds);
    for (auto& member : CoverStopCamera->members) member.weight = member.radius = 0;
}

// The shot handlers.

void CameraFollow::ShootFollowEventControl(std::span<const ShotArgument> arguments) {
    // Arguments are sorted by type, so only the order within each type counts: the shot is the
    // first object and the distance the first float.
    const auto objects = OfKind<Ref<SceneObject>>(arguments);
    const auto flags = OfKind<bool>(arguments);
    const auto numbers = OfKind<int>(arguments);
    const auto values = OfKind<float>(arguments);
    const Ref<SceneObject> shot = At(objects, 0);
    const auto bullet = shot ? shot->GetComponent<AsBullet>() : Ref<AsBullet>();
    const bool rocket = bullet && bullet->ammoType == AmmoType::Rocket;

    bool follow = true;
    float enemyPace = 0.05f;
    // The shot is followed outright if the first flag is set, it is no rocket, and either the
    // first number exceeds 1 or the second flag is set. Otherwise the third flag decides. Flags
    // {true, false, false} with a first number of 1 give no follow; with 2 they do.
    if (!At(flags, 0) || rocket || (At(numbers, 0) <= 1 && !At(flags, 1))) {
        follow = At(flags, 2);
        enemyPace = 0.1f;
    }
    // The enemies are slowed only if the shot is followed and the second number is positive.
    if (follow && At(numbers, 1) > 0) SetEnemyPace(enemyPace, 0.2f);
    SetBulletFollow(shot, At(values, 0), follow, follow);
}

void CameraFollow::ShootHitEventControl(std::span<const ShotArgument> arguments) {
    try {
        std::vector<bool> flags = OfKind<bool>(arguments);
        // Adds five entries to any shorter list, so the indexes 0 to 4 used below exist. Two flags
        // become seven, the added ones false.
        if (flags.size() < kHitFlags) flags.resize(flags.size() + kHitFlags, false);
        const bool hit = flags[0];
        const bool showDeath = flags[1] || flags[2] || flags[4];
        if (hit && showDeath) {
            try {
                ShowEnemyDeadThenGroup(flags[4]);
            } catch (const std::exception& error) {
                engine::Log::Info(std::string(error.what()) + " : CameraFollowNFCrash");
                // If showing the death fails, the group shot is started directly so that the
                // sequence still moves on.
                if (EnemiesRemain()) StartRoutine(CoverStopCamEffect(0.5f));
            }
        } else if (hit) {
            try {
                // Undoes the slower path speed set when the shot was followed; the animation speed
                // is not touched here.
                if (EnemiesRemain()) SetEnemyPace(1);
                if (flags[3]) {
                    StartRoutine(CoverStopCamEffect(0.5f));
                } else if (const auto avatar = PlayerController::Instance()) {
                    avatar->StartRoutine(avatar->OpenTpsShot(0.1f));
                }
            } catch (const std::exception& error) {
                engine::Log::Info(std::string(error.what()) + " : CameraFollowNFCrashv2");
            }
        }
        if (hit) {
            VibrationManager::Haptic(VibrationType::Light);
            if (IsShown(HalfFollowCamera)) ClearTargets(HalfFollowCamera);
        } else if (IsShown(HalfFollowCamera)) {
            // On a miss, a camera that was only watching stays where it is; otherwise the view
            // goes to the first enemy.
            ClearTargets(HalfFollowCamera);
        } else {
            ShowEnemyDead(FirstEnemy());
            ClearTargets(FullFollowCamera);
        }
    } catch (const std::exception& error) {
        engine::Log::Info(std::string(error.what()) + " : CameraFollowNFCrashv3");
    }
}

void CameraFollow::ShowEnemyDeadThenGroup(bool soon) {
    if (FullFollowCamera) FullFollowCamera->follow = {};
    const auto waves = EnemyManager::Instance();
    if (const Ref<SceneObject> enemy = FirstEnemy()) {
        ShowEnemyDead(enemy);
    } else if (waves && waves->spawnOpenCounter < std::ssize(waves->enemySpawnPos)) {
        // With no enemy alive, the view turns to the next spawn position, provided the counter is
        // still within the list.
        ShowEnemyDead(waves->enemySpawnPos[waves->spawnOpenCounter]);
    }
    // The callback is tied to this component's life, and it counts the enemies again because the
    // last one may fall during the 0.25 or 1.5 seconds.
    WaitUtils::WaitAndDo(false, soon ? 0.25f : 1.5f, engine::WhileAlive(*this, [this] {
                             if (EnemiesRemain()) StartRoutine(CoverStopCamEffect(0.5f));
                         }));
}

// The level.

bool CameraFollow::FailWhenOutOfAmmo() {
    const auto avatar = PlayerController::Instance();
    // Loses the level only if the avatar exists, has no rounds left and enemies remain; running
    // dry after the last enemy is no loss.
    if (!avatar || avatar->gunClipControl > 0 || !EnemiesRemain()) return false;
    GameManager::Instance()->LoseLevel(LocalizationManager::GetLocalizationString("Out Of Arrow"));
    return true;
}

bool CameraFollow::EnemiesRemain() {
    const auto waves = EnemyManager::Instance();
    return waves && !waves->enemyList.empty();
}

Ref<SceneObject> CameraFollow::FirstEnemy() {
    return EnemiesRemain() ? EnemyManager::Instance()->enemyList.front() : Ref<SceneObject>();
}

void CameraFollow::SetEnemyPace(float splineSpeed, std::optional<float> animationSpeed) {
    const auto waves = EnemyManager::Instance();
    if (!waves) return;
    for (const auto mover : waves->EnemyComponents<engine::PathMover>()) mover->SetSpeed(splineSpeed);
    // Without an animation speed, only the movement along the path changes.
    if (!animationSpeed) return;
    for (const auto soldier : waves->EnemyComponents<EnemyAdvancedContoller>()) soldier->AnimSpeed(*animationSpeed);
}

}  // namespace game::Camera
