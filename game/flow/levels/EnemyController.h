#pragma once

#include "game/flow/utilities/Latest.h"

namespace Controller {

/// Hands a level's waves to the wave keeper and counts its enemies for the target panel.
class EnemyController : public engine::Component {
public:
    /// One spawn point for each wave, in order.
    std::vector<Ref<SceneObject>> enemyPosList;
    /// The spawners of all waves that have an enemy to spawn.
    std::vector<Ref<SceneObject>> ChildList;
    int totalEnemyCount = 0;
    int deadEnemyCount = 0;

    static void Describe(engine::Fields<EnemyController>& fields);
    /// The current level's; dead bodies are kept under it.
    static Ref<EnemyController> enemy() { return game::Latest<EnemyController>::Get(); }

    void GetSpawnerChildren();
    void EnemySpawnerCountUpdate(int enemyCount);

protected:
    void Awake() override;

private:
    /// Of `object`, whose wave may not be open yet, and of what is switched on below it.
    void CollectSpawners(SceneObject& object);
};

}  // namespace Controller
