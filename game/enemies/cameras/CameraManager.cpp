/*
 * Turns requests for a game state into camera switches, one held at a time. SetGameState queues a
 * request, ProcessNextAction starts a routine for the oldest one unless a switch is being held,
 * and after the delays Switch changes the state, runs the callbacks, toggles the cameras and
 * applies the record's effects. When the brain's blend arrives at the active camera, Closed does
 * what has to wait for the picture: gun control, the ammo check, the tutorial. Update asks for the
 * cover view when a cinematic shot stays on too long.
 */
#include "game/enemies/cameras/CameraManager.h"

#include "engine/animation/rig/AimSolvers.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/CameraNoise.h"
#include "engine/camera/TargetGroup.h"
#include "engine/scene/FrameLoop.h"
#include "game/combat/avatar/PlayerController.h"
#include "game/combat/projectile/AsBullet.h"
#include "game/combat/weapons/GunBehaviour.h"
#include "game/combat/weapons/GunHandle.h"
#include "game/enemies/cameras/AimReticle.h"
#include "game/enemies/cameras/CameraEffects.h"
#include "game/enemies/cameras/SlowMotionManager.h"
#include "game/enemies/soldiers/DamageManager.h"
#include "game/enemies/waves/EnemyManager.h"
#include "game/flow/GameManager.h"
#include "game/flow/feedback/LocalizationManager.h"
#include "game/flow/levels/LevelManager.h"
#include "game/flow/tutorial/ArcherTutorialBehaviour.h"

namespace game {

using GameState = CameraManager::GameState;

namespace {

constexpr std::string_view kStepWarning = "Kvr Warning: ";
constexpr float kShakeAfterBlend = 0.4f;
constexpr float kLaterWaveWakeUpDelay = 0.5f;
// Real seconds since the last switch, so slow motion does not stretch the limit.
constexpr float kLongestCinematic = 15;
constexpr std::array kCinematics{GameState::BulletFollow1, GameState::BulletFollow2, GameState::EnemyDie,
                                 GameState::BazookaHitCam, GameState::PlayerBigEnemyPos};

/// A step of a switch that fails must not keep the others from running, nor the director busy.
void RunStep(std::string_view warning, const Action& step) {
    // Switch runs while the director is marked as changing. An exception that got out of it would
    // skip the line that clears the mark, and later requests would stay in the queue. Only types
    // derived from std::exception are caught here.
    try {
        if (step) step();
    } catch (const std::exception& error) {
        engine::Log::Warning(Format("{0}{1}", warning, error.what()));
    }
}

// Null both when there is no tutorial and when it has been completed, so callers need just one
// test.
Ref<ArcherTutorialBehaviour> RunningTutorial() {
    const auto tutorial = ArcherTutorialBehaviour::ArcherTutorial();
    return tutorial && !Managers::GameManager::Instance()->IsTutorialCompleted ? tutorial : nullptr;
}

bool IsAvatar(PlayerState state) {
    return PlayerController::Instance()->playerState == state;
}

bool IsOutOfAmmo() {
    return GunHandle::Instance()->GetTotalClip() <= 0;
}

}  // namespace

void CameraManager::StateCameraPair::Describe(engine::Fields<StateCameraPair>& fields) {
    fields.Add("gameState", &StateCameraPair::gameState);
    fields.Add("camera", &StateCameraPair::camera);
    fields.Add("delay", &StateCameraPair::delay);
    fields.Add("close", &StateCameraPair::close);
    fields.Add("noFollowBeforeClose", &StateCameraPair::noFollowBeforeClose);
    fields.Add("doSlowEnemy", &StateCameraPair::doSlowEnemy);
    fields.Add("moveSpeedDivider", &StateCameraPair::moveSpeedDivider);
    fields.Add("changeBulletSpeed", &StateCameraPair::changeBulletSpeed);
    fields.Add("bulletspeed", &StateCameraPair::bulletspeed);
    fields.Add("doSlow", &StateCameraPair::doSlow);
    fields.Add("scope", &StateCameraPair::scope);
    fields.Add("scopeObject", &StateCameraPair::scopeObject);
    fields.Add("aimtarget", &StateCameraPair::aimtarget);
    fields.Add("orginalFOW", &StateCameraPair::orginalFOW);
    fields.Add("scopeFOW", &StateCameraPair::scopeFOW);
    fields.Add("orginalDistance", &StateCameraPair::orginalDistance);
    fields.Add("scopeDistance", &StateCameraPair::scopeDistance);
    fields.Add("openIK", &StateCameraPair::openIK);
    fields.Add("CoverTargetGroup", &StateCameraPair::CoverTargetGroup);
}

// The queue, the current and previous states and activeBullet are not listed: they belong to the
// running game.
void CameraManager::Describe(engine::Fields<CameraManager>& fields) {
    fields.Add("stateCameras", &CameraManager::stateCameras);
    fields.Add("activeCamera", &CameraManager::activeCamera);
    fields.Add("brain", &CameraManager::brain);
    fields.Add("aimReticle", &CameraManager::aimReticle);
    fields.Add("CoverTargetGroup", &CameraManager::CoverTargetGroup);
    fields.Add("PlayerDieTargetGroup", &CameraManager::PlayerDieTargetGroup);
    fields.Add("AimIK", &CameraManager::AimIK);
    fields.Add("LookAtIK", &CameraManager::LookAtIK);
}

void CameraManager::Awake() {
    // Once the cameras have moved, so that the reticle tells of the picture it is drawn over.
    engine::FrameLoop::At(engine::Phase::Effects).Add(this, &CameraManager::ShowAim);
    // Without a brain no blend reports its end here, so nothing in this class calls Closed.
    if (!brain) return;
    brain->BlendEnded().Add(this, [this](Ref<engine::VirtualCamera> reached, Ref<engine::VirtualCamera>) {
        // A blend may end at a camera that has since been replaced. Acting on it would hand over
        // gun control for a view that is no longer wanted.
        if (reached == activeCamera) Closed();
    });
}

void CameraManager::ShowAim() {
    if (!IsShown(GameState::PlayerFPS)) return;
    const bool onTarget = GunBehaviour::CrosshairTarget();
    if (aimReticle) aimReticle->CrossHairControl(onTarget);
    if (const auto tutorial = RunningTutorial()) tutorial->OnAim(onTarget);
}

void CameraManager::Update() {
    const auto tutorial = RunningTutorial();
    // Only the finishing shot's camera hides the hints.
    if (tutorial && !tutorial->allClosed && IsShown(GameState::BulletFollow1)) tutorial->Initialize();
    if (IsStuckOnCinematic()) SetGameState(GameState::PlayerCover);
}

void CameraManager::SetGameState(GameState newGameState, Action BeforeDelay, Action AfterDelay, float delay,
                                 bool takeit) {
    // With takeit the check is skipped, but ActivateCameraWithDelay still drops the request if its
    // state is the one shown once the delays are over. Its callbacks then do not run.
    const bool queued = std::ranges::count(gameStateQueue, newGameState, &Request::state) > 0;
    if (!takeit && (queued || newGameState == currentGameState)) return;
    gameStateQueue.push_back({newGameState, std::move(BeforeDelay), std::move(AfterDelay), delay});
    ProcessNextAction();
}

void CameraManager::ProcessNextAction() {
    // A request that arrives during a held switch stays queued. The routine holding the switch
    // calls this again when it is done.
    if (currentCameraManagerState == CameraManagerState::Changing || gameStateQueue.empty()) return;
    Request request = std::move(gameStateQueue.front());
    gameStateQueue.pop_front();
    StartRoutine(ActivateCameraWithDelay(std::move(request)));
}

// Takes one request from its delays to the end of its hold. The director counts as changing only
// from the switch onwards, not during the delays.
engine::Routine CameraManager::ActivateCameraWithDelay(Request request) {
    const StateCameraPair* found = FindRecord(request.state);
    // A copy, because the routine sleeps several times and a pointer into stateCameras would
    // dangle if the vector changed meanwhile.
    const StateCameraPair record = found ? *found : StateCameraPair();
    co_await engine::Seconds(record.delay);
    // The two delays add up: 0.5 in the record and 1 in the request switch the camera after 1.5
    // seconds of game time.
    co_await engine::Seconds(request.delay);
    if (currentGameState == GameState::PlayerFPS && request.state == GameState::PlayerCover)
        co_await engine::NextFrame();

    // The state shown needs no switch, and the requests behind this one wait for the next request.
    if (request.state == currentGameState) co_return;
    // A state with no record gets a default one, whose camera is null, so this test covers both
    // cases. The request is given up and the next one gets its turn.
    if (!record.camera) {
        engine::Log::Error("No camera for the state " + engine::EnumName(request.state));
        ProcessNextAction();
        co_return;
    }

    // Set before Switch, so that a state requested by a callback or listener queues up instead of
    // starting in the middle of this switch.
    currentCameraManagerState = CameraManagerState::Changing;
    Switch(record, request);
    co_await engine::Seconds(record.close);
    // Must come before ProcessNextAction, which returns at once while the state is Changing.
    currentCameraManagerState = CameraManagerState::Changed;
    ProcessNextAction();
    Explode = false;
}

void CameraManager::Switch(const StateCameraPair& record, const Request& request) {
    // A shake would otherwise be waiting on the old camera when it is next shown.
    SetShake(0, 0);
    // Both state fields and activeCamera are updated first, so listeners and callbacks already see
    // the new state, although the old camera object is still on until CloseAllCams.
    previousGameState = std::exchange(currentGameState, record.gameState);
    activeCamera = record.camera;
    RunStep("", [&] {
        OnGameStateChangeBefore.Raise(currentGameState);
        if (request.before) request.before();
    });
    engine::ErrorBoundary::Run("a camera request", this, [&] {
        if (request.after) request.after();
    });
    RunStep(kStepWarning, [&] {
        if (record.CoverTargetGroup) EnemyManager::Instance()->FillCoverGroup(*record.CoverTargetGroup);
    });

    // Runs after the callbacks and the group fill, so the new camera has its targets by the time
    // it is turned on.
    CloseAllCams(currentGameState);
    m_lastCamChangedTime = Time::Real();
    ApplyEffects(record);
}

void CameraManager::ApplyEffects(const StateCameraPair& record) {
    // Each effect runs as a step of its own: if one throws, a warning is logged and the rest still
    // run.
    const Action steps[] = {
        [&] {
            if (record.gameState == GameState::PlayerTPS) CameraEffects::SetNightVision(false);
        },
        [&] { CameraEffects::SetEnemySpeed(record); },
        [&] {
            if (activeBullet && record.changeBulletSpeed) activeBullet->BulletVelocity(record.bulletspeed);
        },
        [&] { OnGameStateChangeAfter.Raise(record.gameState); },
        [&] {
            // The camera stays where it is from here on. No step puts the target back, so whoever
            // shows this camera again has to set follow anew.
            if (record.noFollowBeforeClose) activeCamera->follow = {};
        },
        [&] {
            SlowMotionManager& slowMotion = *SlowMotionManager::Instance();
            // A state without doSlow also resets a time scale that was set through SlowMotion.
            record.doSlow ? slowMotion.DoSlowMotion(true) : slowMotion.StopSlowMotion();
        },
        [&] {
            if (LookAtIK) LookAtIK->SetEnabled(record.openIK);
            if (AimIK) AimIK->SetEnabled(record.openIK);
        },
        [&] { CameraEffects::SetZoom(record); },
    };
    for (const Action& step : steps) RunStep(kStepWarning, step);
}

void CameraManager::OpenCam(GameState state, float delay, bool canOpen,
                            std::optional<std::vector<GameState>> ignoreStates) {
    StartRoutine(OpenCamLater(state, delay, canOpen, std::move(ignoreStates)));
}

engine::Routine CameraManager::OpenCamLater(GameState state, float delay, bool canOpen,
                                            std::optional<std::vector<GameState>> ignoreStates) {
    // Remembered before the wait, so a request made in one level is dropped if another has begun
    // by the time it is due.
    const auto level = Managers::LevelManager::Instance()->CurrentLevel;
    co_await engine::Seconds(delay);
    if (level != Managers::LevelManager::Instance()->CurrentLevel) co_return;

    // Checked before ignoreStates and canOpen, so an empty clip loses the level even where the
    // camera would not have been opened.
    if (IsOutOfAmmo()) {
        EndLevelOutOfAmmo();
    } else if (!ignoreStates ||
               (std::ranges::count(*ignoreStates, currentGameState) == 0 && canOpen == IsAvatar(PlayerState::Walk))) {
        SetGameState(state);
    }
}

void CameraManager::EndLevelOutOfAmmo() {
    Managers::GameManager::Instance()->FailLevel(
        Managers::FailReason::Arrow_Clip_Empty, LocalizationManager::Instance()->GetLocalizationString("Out Of Arrow"));
}

void CameraManager::ShakeCamera(float duration, float amplitude, float frequency) {
    SetShake(amplitude, frequency);
    StopShake(duration);
}

void CameraManager::SetShake(float amplitude, float frequency) {
    const auto noise = activeCamera ? activeCamera->GetComponent<engine::CameraNoise>() : nullptr;
    if (!noise) return;
    noise->amplitudeGain = amplitude;
    noise->frequencyGain = frequency;
}

void CameraManager::StopShake(float delay) {
    // The camera is looked up when the delay is over. After a switch this quiets the new camera;
    // Switch has already quieted the old one.
    Invoke(delay, [this] { SetShake(0, 0); });
}

void CameraManager::Closed() {
    StopShake(kShakeAfterBlend);
    if (IsShown(GameState::PlayerFPS)) OnAimShown();
    if (IsShown(GameState::PlayerCover)) OnCoverShown();
    // With the avatar idle this view is just a stop on the way, and the director goes on to the
    // cover as soon as the blend ends.
    if (IsShown(GameState::PlayerBigEnemyPos) && IsAvatar(PlayerState::Idle)) SetGameState(GameState::PlayerCover);
}

void CameraManager::OnAimShown() {
    PlayerController& avatar = *PlayerController::Instance();
    avatar.isGunControl = true;
    avatar.AddShotFlag(ShotState::FpsisReady);
    avatar.fpsAnimation();
    CameraEffects::SetNightVision(true);
}

void CameraManager::OnCoverShown() {
    if (IsOutOfAmmo()) {
        // Leaves before gun control is given, so a player without rounds cannot act in a lost
        // level.
        EndLevelOutOfAmmo();
        return;
    }
    PlayerController& avatar = *PlayerController::Instance();
    avatar.isGunControl = true;
    avatar.lookTarget = CoverTargetGroup->Object();
    avatar.TargetPathChange();
    if (const auto tutorial = RunningTutorial()) tutorial->onStart();

    // The first wave waits for the player's shot.
    const EnemyManager& waves = *EnemyManager::Instance();
    if (!waves.enemyList.empty() && waves.spawnOpenCounter > 0) DamageManager::EnemysEvent(kLaterWaveWakeUpDelay);
}

void CameraManager::SlowMotion(float slowFactor, bool smooth) {
    // Starts no ramp of its own: the scale stays until something else changes it.
    SlowMotionManager::SetTimeScale(slowFactor);
    canSlowMotion = smooth;
}

void CameraManager::ResetCameraManager() {
    // Drops the waiting requests along with their callbacks. A request already taken off the queue
    // has its own routine, which this does not stop.
    gameStateQueue.clear();
    currentCameraManagerState = CameraManagerState::Changed;
}

void CameraManager::CloseAllCams(GameState state) {
    for (const StateCameraPair& record : stateCameras) {
        // Where two records share a camera, the later one in the list decides whether it is on.
        if (record.camera) record.camera->Object().SetActive(record.gameState == state);
    }
}

// The pointer leads into stateCameras and holds only until that vector changes.
const CameraManager::StateCameraPair* CameraManager::FindRecord(GameState state) const {
    const auto record = std::ranges::find(stateCameras, state, &StateCameraPair::gameState);
    return record == stateCameras.end() ? nullptr : &*record;
}

bool CameraManager::IsShown(GameState state) const {
    const StateCameraPair* record = FindRecord(state);
    // Asks the camera object, not currentGameState: the two differ during a switch, until
    // CloseAllCams has run.
    return record && record->camera && record->camera->IsActiveAndEnabled();
}

bool CameraManager::IsStuckOnCinematic() const {
    // All four must hold: 15 real seconds without a switch, a cinematic camera on, enemies left
    // and an idle avatar. With no enemies left, a long final shot is not cut off.
    return Time::Real() - m_lastCamChangedTime >= kLongestCinematic &&
           std::ranges::any_of(kCinematics, [this](GameState state) { return IsShown(state); }) &&
           !EnemyManager::Instance()->enemyList.empty() && IsAvatar(PlayerState::Idle);
}

}  // namespace game
