/*
 * Puts one enemy into the wave and steers it along a path. Start leads to SpawnEnemies, which
 * creates the enemy, hands its mover the path, lists it with EnemyManager and binds each
 * waypoint's cover to an event. From then on the mover is in charge: each waypoint it reaches
 * invokes the event of the same index, which ends in Stop or in a PauseWalk routine. The hostage
 * methods stand apart and only play animations.
 */
#include "game/enemies/waves/EnemySpawner.h"

#include "engine/animation/Animator.h"
#include "engine/camera/TargetGroup.h"
#include "game/combat/avatar/Cover.h"
#include "game/combat/receivers/Hit_Ally.h"
#include "game/enemies/cameras/CameraManager.h"
#include "game/enemies/soldiers/EnemyAdvancedContoller.h"
#include "game/enemies/waves/EnemyManager.h"

namespace game {

namespace {

// All three conditions are needed: a cover with CoverStop set but another start or stop animation
// is only a pause.
bool IsLastStop(const Cover& cover) {
    return cover.CoverStop && cover.StopAnimaton == Cover::AnimationType::Stop &&
           cover.StartAnimaton == Cover::AnimationType::Stop;
}

// Holds the enemy back while the first bullet camera runs or while its animator is in a state
// tagged "GetUp". A missing animator does not hold it.
bool MayWalkOn(Ref<engine::Animator> animator) {
    return CameraManager::Instance()->currentGameState != CameraManager::GameState::BulletFollow1 &&
           !(animator && animator->CurrentState().IsTag("GetUp"));
}

}  // namespace

void EnemySpawner::Describe(engine::Fields<EnemySpawner>& fields) {
    fields.Add("pathContainer", &EnemySpawner::pathContainer);
    fields.Add("pathMoveMode", &EnemySpawner::pathMoveMode);
    fields.Add("EnemyTemplate", &EnemySpawner::EnemyTemplate);
    fields.Add("isFollow", &EnemySpawner::isFollow);
    fields.Add("events", &EnemySpawner::events);
    fields.Add("allyAdd", &EnemySpawner::allyAdd);
    fields.Add("allyHuman", &EnemySpawner::allyHuman);
    fields.Add("isEnemyInHeli", &EnemySpawner::isEnemyInHeli);
    fields.Add("_cameraFollowType", &EnemySpawner::_cameraFollowType);
    fields.Operation("CreateEnemy", &EnemySpawner::CreateEnemy);
    fields.Operation("Stop", &EnemySpawner::Stop);
    fields.Operation("CoverStopAnim", &EnemySpawner::CoverStopAnim);
    fields.Operation("Pause", &EnemySpawner::Pause);
}

void EnemySpawner::CreateEnemy() {
    if (EnemyTemplate) SpawnEnemies();
}

void EnemySpawner::Stop() {
    CoverStopAnim(Pose::Idle);
    if (const auto mover = Mover()) mover->Stop();
}

void EnemySpawner::CoverStopAnim(Pose pose) {
    const auto soldier = enemyObj ? enemyObj->GetComponent<EnemyAdvancedContoller>() : nullptr;
    if (!soldier) return;
    switch (pose) {
        case Pose::Idle: return soldier->Idle();
        case Pose::Walk: return soldier->Walk();
        case Pose::Sprint: return soldier->Sprint();
    }
}

void EnemySpawner::Pause(float pause, float speed) {
    StartRoutine(PauseWalk(pause, speed));
}

void EnemySpawner::TerrifyAlly() {
    if (HoldsAlly()) allyHuman->anim->Play("AllyTerrified");
}

void EnemySpawner::ReleaseAlly() {
    if (!HoldsAlly()) return;
    // Read before either release is played, since Play may replace the state that the choice
    // depends on.
    const engine::AnimatorStateInfo state = allyHuman->anim->CurrentState();
    // The blast that clears the wave may be the one that killed him.
    if (state.IsName("AllyDead")) return;
    allyHuman->anim->Play(state.IsTag("Terrified") ? "TerrifiedRelease" : "AllyRelease");
}

void EnemySpawner::SpawnEnemies() {
    // Kept in the field, because HandOverPath and GetEnemyCoverAnimationsSet both read it.
    if (!pathContainer) pathContainer = FindOwnPath();
    enemyObj = engine::Instantiate(EnemyTemplate, Object());
    if (const auto mover = Mover()) HandOverPath(*mover);
    spawnList.push_back(enemyObj);

    EnemyManager& waves = *EnemyManager::Instance();
    waves.enemyList.push_back(enemyObj);
    // The group is rebuilt from the whole enemy list, so the new enemy has to be in it by now.
    if (const auto group = CameraManager::Instance()->CoverTargetGroup) waves.FillCoverGroup(*group);
    GetEnemyCoverAnimationsSet();
}

Ref<engine::WaypointPath> EnemySpawner::FindOwnPath() const {
    for (const SceneObject* child : Object().Children()) {
        if (const auto path = child->GetComponent<engine::WaypointPath>()) return path;
    }
    return {};
}

void EnemySpawner::HandOverPath(engine::PathMover& mover) {
    mover.path = pathContainer;
    mover.loopMode = pathMoveMode;
    mover.WaypointReached().Add(this, [this](int index) {
        // The size is checked on arrival, not on binding: the events are resized only after the
        // path is handed over, and stay as they were without a path.
        if (index < std::ssize(events)) events[index].Invoke();
    });
}

void EnemySpawner::GetEnemyCoverAnimationsSet() {
    if (!pathContainer) return;
    const std::vector<Ref<SceneObject>> waypoints = pathContainer->Waypoints();
    // The list only grows, so events that were already set are kept: 2 events and 5 waypoints make
    // 5 entries, while 5 events and 3 waypoints stay 5.
    events.resize(std::max(events.size(), waypoints.size()));
    for (std::size_t i = 0; i < waypoints.size(); ++i) {
        const Ref<Cover> cover = waypoints[i]->GetComponent<Cover>();
        if (!cover) continue;
        if (IsLastStop(*cover)) {
            events[i].Listeners().Add(this, &EnemySpawner::Stop);
        } else {
            // Pause time and speed are copied now, so later changes to the cover do not reach this
            // listener.
            events[i].Listeners().Add(this,
                                      [this, time = cover->PauseTime, speed = cover->Speed] { Pause(time, speed); });
        }
    }
}

engine::Routine EnemySpawner::PauseWalk(float pauseTime, float speed) {
    const Ref<engine::PathMover> mover = Mover();
    const Ref<engine::Animator> animator = mover ? mover->GetComponent<engine::Animator>() : nullptr;
    // Without a mover or an animator there is no pause, and the enemy walks on.
    if (!animator) co_return;
    CoverStopAnim(Pose::Idle);
    mover->Pause();

    co_await engine::Seconds(pauseTime);
    // The pause is a minimum: after, say, 2 s the enemy still waits for MayWalkOn.
    co_await engine::Until([animator] { return MayWalkOn(animator); });
    // One who was knocked down or killed meanwhile has left his path.
    if (!mover || !mover->IsPaused()) co_return;
    CoverStopAnim(Pose::Walk);
    mover->SetSpeed(speed);
    mover->Resume();
}

Ref<engine::PathMover> EnemySpawner::Mover() const {
    return enemyObj ? enemyObj->GetComponent<engine::PathMover>() : nullptr;
}

}  // namespace game
