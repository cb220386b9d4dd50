#pragma once

#include "game/flow/utilities/SingletonBehaviour.h"

#include <vector>

namespace engine {
class TargetGroup;
}

namespace game {

class EnemyAdvancedContoller;
class EnemySpawner;

/// Keeps a level's waves: one spawn point is open at a time, and the death of its last enemy opens the next or wins.
class EnemyManager : public Utilities::SingletonBehaviour<EnemyManager> {
public:
    /// The live enemies, in the order they were spawned.
    std::vector<Ref<SceneObject>> enemyList;
    /// One spawn point for each wave, in order.
    std::vector<Ref<SceneObject>> enemySpawnPos;
    /// The waves not yet cleared: 1 during the last.
    int currentLevel_enemyCounter = 0;
    /// The index of the open spawn point.
    int spawnOpenCounter = 0;

    void Reset();
    /// Opens the spawn point at `spawnOpenCounter` and closes all others.
    void EnemyCreate();
    /// Ends a wave. The avatar walks on after `time` seconds, unless the wave held a hostage.
    void EnemyDead(float time);
    /// Moves the children up beside `parent`, where they stand.
    static void ExtractChildren(SceneObject& parent);

    /// The spawner on the open spawn point itself, if it has one.
    Ref<EnemySpawner> OpenSpawner() const;
    /// The `T` of each listed enemy that has one.
    template <class T>
    std::vector<Ref<T>> EnemyComponents() const {
        std::vector<Ref<T>> found;
        for (const Ref<SceneObject> enemy : enemyList) {
            if (T* component = enemy ? enemy->FindComponent<T>() : nullptr) found.emplace_back(component);
        }
        return found;
    }
    /// The listed soldiers who ride no helicopter.
    std::vector<Ref<EnemyAdvancedContoller>> SoldiersOnFoot() const;
    /// Whether a listed enemy is that object or below it, so that removing it would keep the wave from ending.
    bool HoldsLiveEnemy(const SceneObject& object) const;
    /// Makes the avatar and the enemies the group's members; without enemies it is left empty.
    void FillCoverGroup(engine::TargetGroup& group) const;

private:
    void Awake() override;

    Ref<SceneObject> OpenSpawnPoint() const;
    void CloseWave(float secondsToWalk);
    void WinLevel();
};

}  // namespace game
