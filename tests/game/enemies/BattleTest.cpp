/*
 * Builds a level out of the waves a test asks for and starts the real game in it. The level is
 * written as an asset first, because the level manager finds it by name once the scene is built.
 * Play then waits until the avatar is in the first cover, after which tests reach the enemies by
 * their place in the wave manager's list.
 */
#include "tests/game/enemies/BattleTest.h"

#include "engine/camera/CameraBrain.h"
#include "game/flow/GameManager.h"

namespace tests {

namespace {

constexpr int kCoverSpacing = 10;
constexpr int kRange = 35;

std::string Joined(const std::vector<std::string>& items) {
    std::string text;
    for (const std::string& item : items) text += (text.empty() ? "" : ", ") + item;
    return text;
}

std::string At(int x, int z) {
    return Format(R"("position": [{0}, 0, {1}])", x, z);
}

// Cover and wave share a step of 10 units: two waves give covers at z = 10 and 20, and waves at 45
// and 55. The ground box is 2 high and centred at -1, so its top lies at 0.
std::string LevelOf(const std::vector<std::string>& waves) {
    std::vector<std::string> covers{R"({"template": "Templates/Covers/Pass"})"};
    std::vector<std::string> names;
    std::vector<std::string> nodes;
    for (int z = kCoverSpacing; const std::string& wave : waves) {
        covers.push_back(R"({"template": "Templates/Covers/Stand", )" + At(0, z) + "}");
        // The quotes are part of the stored name, so it serves both as the node's name and as an
        // entry in the controller's list.
        names.push_back(Format(R"("Wave{0}")", z));
        nodes.push_back(R"({"name": )" + names.back() + ", " + At(0, z + kRange) + ", " + wave + "}");
        z += kCoverSpacing;
    }
    nodes.push_back(R"({"template": "Templates/Covers/Path", "children": [)" + Joined(covers) + "]}");
    nodes.push_back(R"({"position": [0, -1, 0], "components": {"BoxCollider": {"size": [400, 2, 400]}}})");
    return R"({"components": {"Level": {}, "EnemyController": {"enemyPosList": [)" + Joined(names) +
           R"(]}}, "children": [)" + Joined(nodes) + "]}";
}

}  // namespace

void BattleTest::Play(const std::vector<std::string>& waves) {
    WriteAsset("Levels/Range.json", LevelOf(waves));
    Build(R"({"children": [
        {"template": "Templates/Game/Avatar"},
        {"template": "Templates/Game/Cameras"},
        {"template": "Templates/Game/Interface"},
        {"template": "Templates/Game/Managers", "overrides": {
            "Levels": {"components": {"LevelManager": {"levelNameList": ["Range"], "loopedLevelNameList": []}}},
            "Game": {"components": {"GameManager": {"firstSession": false, "TutorialLevelEnabled": false}}}}}]})");
    // The screens that follow a level's end are not in this scene.
    Managers::LevelManager::LevelCompleted().RemoveAll(Managers::GameManager::Instance().Get());
    Managers::LevelManager::LevelCompleted().Add([this](const auto& end) { m_results.push_back(end.success); });
    // A failed assertion leaves this function but not the test that called it.
    ASSERT_TRUE(ReachesCover());
}

std::string BattleTest::WaveOf(const std::vector<std::string>& spawners) {
    std::vector<std::string> nodes;
    for (int x = 0; const std::string& spawner : spawners) {
        // The step comes before the use, so spawners stand at x = 3, 6, 9 and so on, measured from
        // their wave.
        nodes.push_back(R"({"template": "Templates/Spawners/)" + spawner + R"(", )" + At(x += 3, 0) + "}");
    }
    return R"("children": [)" + Joined(nodes) + "]";
}

game::DamageManager& BattleTest::Keeper(int index) {
    return *Waves().enemyList.at(index)->GetComponent<game::DamageManager>();
}

game::EnemyAdvancedContoller& BattleTest::Soldier(int index) {
    return *Keeper(index).GetComponent<game::EnemyAdvancedContoller>();
}

void BattleTest::Doom(int index) {
    // The damage is far more than a soldier is expected to bear. No frame runs here, so several
    // enemies can be doomed for the same step.
    Keeper(index).ApplyDamage(1000, engine::kUp * 400.0f, {}, 0);
}

void BattleTest::Kill(int index) {
    Doom(index);
    RunFrames(2);
}

// Waits first for the avatar to be out of cover, or the cover he is just leaving would count as
// the next one. Arrival also needs the gun back in his control and the camera at rest. If the
// first wait fails, the second is not tried.
bool BattleTest::ReachesCover() {
    const auto inCover = [] { return Director().currentGameState == GameState::PlayerCover; };
    const auto ready = [&] { return inCover() && Avatar().isGunControl && !Director().brain->IsBlending(); };
    return RunUntil([&] { return !inCover(); }) && RunUntil(ready);
}

}  // namespace tests
