/*
 * On waking, registers itself as the current controller, counts the spawners of its waves into the
 * target panel, and then sets up EnemyManager and has it create enemies.
 */
#include "game/flow/levels/EnemyController.h"

#include "game/enemies/waves/EnemyManager.h"
#include "game/enemies/waves/EnemySpawner.h"
#include "game/flow/hud/TargetUIManager.h"

namespace Controller {

void EnemyController::Describe(engine::Fields<EnemyController>& fields) {
    fields.Add("enemyPosList", &EnemyController::enemyPosList);
}

void EnemyController::Awake() {
    game::Latest<EnemyController>::Set(this);
    GetSpawnerChildren();

    game::EnemyManager& waves = *game::EnemyManager::Instance();
    waves.Reset();
    waves.enemySpawnPos = enemyPosList;
    waves.currentLevel_enemyCounter = static_cast<int>(enemyPosList.size());
    waves.EnemyCreate();
}

void EnemyController::GetSpawnerChildren() {
    ChildList.clear();
    for (const Ref<SceneObject> spawnPoint : enemyPosList) CollectSpawners(*spawnPoint);
    totalEnemyCount = static_cast<int>(ChildList.size());
    deadEnemyCount = 0;
    for (int counted = 0; counted < totalEnemyCount; ++counted) {
        // With `isEnemy` set, the hit type doesn't matter: each spawner adds one to the `Enemy`
        // row.
        game::TargetUIManager::Instance()->CreateOrUpdate(game::HitObjectType::Default, true);
    }
}

void EnemyController::CollectSpawners(SceneObject& object) {
    for (const auto spawner : object.GetComponents<game::EnemySpawner>()) {
        // An object goes in once per spawner with a template, so two such spawners on it count as
        // two enemies.
        if (spawner->EnemyTemplate) ChildList.emplace_back(object);
    }
    for (SceneObject* child : object.Children()) {
        // Asks for the child's own switch, as a test that included its parents would drop
        // everybody in a wave that is still closed.
        if (child->IsActiveSelf()) CollectSpawners(*child);
    }
}

void EnemyController::EnemySpawnerCountUpdate(int enemyCount) {
    // Moves enemies from one count to the other, so the sum stays the same: 5 and 0 become 3 and 2
    // after an update of 2.
    totalEnemyCount -= enemyCount;
    deadEnemyCount += enemyCount;
}

}  // namespace Controller
