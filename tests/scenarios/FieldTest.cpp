#include "tests/scenarios/FieldTest.h"

#include "engine/physics/Rigidbody.h"
#include "game/combat/projectile/AsBullet.h"
#include "game/enemies/waves/EnemyManager.h"
#include "game/flow/hud/TargetUIManager.h"

namespace tests {

void FieldTest::Play(std::string_view props, std::string_view wave) {
    // In place of the second level, since the first is the tutorial.
    WriteAsset("Levels/Dunes02.json", R"({"template": "Levels/ProvingGround", "overrides": {"Props": {"children": [)" +
                                          std::string(props) + R"(]}, "Wave": {"children": [)" + std::string(wave) +
                                          "]}}}");
    m_options.preferences = {{"LastPlayedLevel", 1}};
    Launch();
    Do("advance");
}

void FieldTest::Shoot(std::string_view weapon, std::string_view target) {
    Do(Format("weapon {0}", weapon));
    Do(Format("aim {0}", target));
    Do("up");
    Do("wait 0.1");
    ASSERT_TRUE(m_driver->RunUntil([] { return !game::AsBullet::Instance(); }, 20));
    Do("wait 0.5");
}

std::string FieldTest::At(std::string_view templateName, Vec3 position) {
    return engine::ToJson(ValueMap{{"template", Format("Templates/{0}", templateName)},
                                   {"position", ValueList{position.x, position.y, position.z}}});
}

bool FieldTest::IsLoose(Ref<SceneObject> object) {
    const auto body = object->GetComponent<engine::Rigidbody>();
    return body && !body->IsKinematic();
}

int FieldTest::Soldiers() {
    return static_cast<int>(game::EnemyManager::Instance()->enemyList.size()) - 1;
}

int FieldTest::Destroyed(game::TargetUIs kind) {
    return game::TargetUIManager::Instance()->targets.at(kind).detroyedCount;
}

}  // namespace tests
