#pragma once

#include "game/combat/avatar/PlayerController.h"
#include "game/enemies/cameras/CameraManager.h"
#include "game/enemies/soldiers/DamageManager.h"
#include "game/enemies/soldiers/EnemyAdvancedContoller.h"
#include "game/enemies/waves/EnemyManager.h"
#include "game/flow/levels/LevelManager.h"
#include "tests/game/flow/FlowTest.h"

namespace tests {

/// The real avatar, cameras, managers and HUD, on a bare range with the waves that a test asks for.
class BattleTest : public FlowTest {
protected:
    using GameState = game::CameraManager::GameState;

    /// Each wave is the members of a node, and stands 35 units beyond its cover. Returns in the first cover.
    void Play(const std::vector<std::string>& waves);
    /// The members of a wave of those spawners, side by side.
    static std::string WaveOf(const std::vector<std::string>& spawners);

    static game::PlayerController& Avatar() { return *game::PlayerController::Instance(); }
    static game::CameraManager& Director() { return *game::CameraManager::Instance(); }
    static game::EnemyManager& Waves() { return *game::EnemyManager::Instance(); }
    static game::DamageManager& Keeper(int index);
    static game::EnemyAdvancedContoller& Soldier(int index);

    /// Takes a listed enemy's hit points; the next physics step brings his death.
    static void Doom(int index);
    void Kill(int index);
    [[nodiscard]] bool ReachesCover();

    /// Each end of a level: true for a win.
    std::vector<bool> m_results;
};

}  // namespace tests
