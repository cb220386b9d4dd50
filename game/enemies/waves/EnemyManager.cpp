/*
 * Decides what follows when an enemy dies: the same wave goes on, the next one opens, or the level
 * is won. Two numbers carry the progress, an index that climbs through the spawn points and a
 * count of waves left that falls. EnemyDead lets CloseWave move both, then reads the count to
 * choose between WinLevel and EnemyCreate. Spawners add their enemies to the shared list, which
 * must no longer hold the dead one when EnemyDead is called.
 */
#include "game/enemies/waves/EnemyManager.h"

#include "engine/camera/TargetGroup.h"
#include "game/combat/avatar/PlayerController.h"
#include "game/enemies/CaughtStep.h"
#include "game/enemies/soldiers/DamageManager.h"
#include "game/enemies/soldiers/EnemyAdvancedContoller.h"
#include "game/enemies/waves/EnemySpawner.h"
#include "game/flow/feedback/VibrationManager.h"
#include "game/flow/levels/LevelManager.h"
#include "game/flow/progress/PlayerData.h"
#include "game/flow/tutorial/TutorialManager.h"

#include <ranges>

namespace game {

namespace {

constexpr float kAvatarWeight = 1;
constexpr float kEnemyWeight = 2;
constexpr float kMemberRadius = 1;
constexpr std::string_view kWaveEndError = "enemyspawn pos error : {0}";

}  // namespace

void EnemyManager::Reset() {
    enemyList.clear();
    enemySpawnPos.clear();
    currentLevel_enemyCounter = 0;
    spawnOpenCounter = 0;
}

void EnemyManager::EnemyCreate() {
    // Throws if the index lies outside the list, as it does when there are no spawn points.
    const Ref<SceneObject> open = enemySpawnPos.at(spawnOpenCounter);
    for (const Ref<SceneObject> point : enemySpawnPos) point->SetActive(point == open);
}

void EnemyManager::EnemyDead(float time) {
    Models::PlayerData::ArrowDeadCount.Add(1);
    VibrationManager::VibrateHigh(VibrationPreset::Success);
    Managers::TutorialManager::FinishTutorial();
    // The level must still be won, or go on to its next wave, whatever goes wrong with the wave just cleared.
    RunReported(kWaveEndError, [this] {
        if (const auto spawner = OpenSpawner()) spawner->ReleaseAlly();
    });
    // With enemies still listed, neither number moves, and EnemyCreate below opens the same point
    // again.
    if (enemyList.empty()) RunReported(kWaveEndError, [this, time] { CloseWave(time); });

    if (currentLevel_enemyCounter <= 0) {
        WinLevel();
    } else {
        PlayerController::Instance()->lookTarget = {};
        EnemyCreate();
    }
}

void EnemyManager::ExtractChildren(SceneObject& parent) {
    // A copy is walked because SetParent takes each child out of the parent's own list.
    const std::vector<Ref<SceneObject>> children = parent.ChildrenCopy();
    for (const Ref<SceneObject> child : children | std::views::reverse) child->SetParent(parent.Parent());
}

Ref<EnemySpawner> EnemyManager::OpenSpawner() const {
    const Ref<SceneObject> point = OpenSpawnPoint();
    return point ? point->GetComponent<EnemySpawner>() : nullptr;
}

void EnemyManager::FillCoverGroup(engine::TargetGroup& group) const {
    group.Clear();
    if (enemyList.empty()) return;
    group.AddMember(PlayerController::Instance()->characterFBX, kAvatarWeight, kMemberRadius);
    for (const Ref<SceneObject> enemy : enemyList) group.AddMember(enemy, kEnemyWeight, kMemberRadius);
}

void EnemyManager::Awake() {
    // A walk that one level has ordered must not start in the next.
    Managers::LevelManager::LevelDisposing().Add(this, [this] { StopAllRoutines(); });
}

Ref<SceneObject> EnemyManager::OpenSpawnPoint() const {
    return spawnOpenCounter < std::ssize(enemySpawnPos) ? enemySpawnPos[spawnOpenCounter] : nullptr;
}

std::vector<Ref<EnemyAdvancedContoller>> EnemyManager::SoldiersOnFoot() const {
    auto soldiers = EnemyComponents<EnemyAdvancedContoller>();
    std::erase_if(soldiers,
                  [](const auto soldier) { return !soldier->enemySpawner || soldier->enemySpawner->isEnemyInHeli; });
    return soldiers;
}

bool EnemyManager::HoldsLiveEnemy(const SceneObject& object) const {
    return std::ranges::any_of(enemyList, [&](Ref<SceneObject> enemy) { return enemy && enemy->IsUnder(object); });
}

void EnemyManager::CloseWave(float secondsToWalk) {
    // Fetched before the index moves on; afterwards OpenSpawner would answer for the next wave.
    const Ref<EnemySpawner> spawner = OpenSpawner();
    if (const Ref<SceneObject> point = OpenSpawnPoint()) {
        // The children leave before the point is switched off, or they would vanish with it.
        ExtractChildren(*point);
        point->SetActive(false);
    }
    // With three waves the index goes 0, 1, 2 and stays at 2, while the count goes 3, 2, 1, 0.
    // Both move before the avatar is touched, so an error there still leaves EnemyDead the right
    // choice.
    if (spawnOpenCounter + 1 < std::ssize(enemySpawnPos)) ++spawnOpenCounter;
    if (currentLevel_enemyCounter > 0) --currentLevel_enemyCounter;
    PlayerController& avatar = *PlayerController::Instance();
    StartRoutine(spawner && spawner->HoldsAlly() ? avatar.HoldCover(secondsToWalk) : avatar.OpenTps(secondsToWalk));
}

void EnemyManager::WinLevel() {
    for (const Ref<SceneObject> point : enemySpawnPos) {
        if (point) point->SetActive(false);
    }
    // Cleared before the level is told, so that whatever its completion sets off finds no old
    // waves.
    Reset();
    if (const auto level = Managers::LevelManager::Instance()->CurrentLevel) level->LevelCompleteState(true);
}

}  // namespace game
