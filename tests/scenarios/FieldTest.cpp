/*
 * Helpers that build a trial level from pieces of JSON, play it, shoot in it and read its state,
 * with pictures taken on request.
 */
#include "tests/scenarios/FieldTest.h"

#include "engine/physics/Rigidbody.h"
#include "game/enemies/waves/EnemyManager.h"
#include "game/flow/hud/TargetUIManager.h"

#include <cstdlib>

namespace tests {

void FieldTest::Play(std::string_view props, std::string_view wave) {
    // Both arguments go unescaped into JSON arrays, so each is a comma-separated run of objects
    // such as `At` returns, or empty for no children.
    WriteAsset("Levels/Trial.json", R"({"template": "Levels/ProvingGround", "overrides": {"Props": {"children": [)" +
                                        std::string(props) + R"(]}, "Wave": {"children": [)" + std::string(wave) +
                                        "]}}}");
    PlayLevel("Trial");
    Watch();
}

void FieldTest::Shoot(std::string_view weapon, std::string_view target) {
    Do(Format("weapon {0}", weapon));
    // Qualified because this class's own two-argument `Shoot` hides the other by name.
    GameTest::Shoot(target);
    Do("wait 0.35");
}

std::string FieldTest::At(std::string_view templateName, Vec3 position) {
    return engine::ToJson(ValueMap{{"template", Format("Templates/{0}", templateName)},
                                   {"position", ValueList{position.x, position.y, position.z}}});
}

// An object with no body counts as not loose.
bool FieldTest::IsLoose(Ref<SceneObject> object) {
    const auto body = object->GetComponent<engine::Rigidbody>();
    return body && !body->IsKinematic();
}

int FieldTest::Soldiers() {
    // One entry is left out: a list of 4 gives 3. The cast comes before the subtraction, so an
    // empty list gives -1 instead of wrapping round.
    return static_cast<int>(game::EnemyManager::Instance()->enemyList.size()) - 1;
}

int FieldTest::Destroyed(game::TargetUIs kind) {
    return game::TargetUIManager::Instance()->targets.at(kind).detroyedCount;
}

void FieldTest::Watch() {
    // Rendering hangs on the same variable that gives `Frame` its folder; unset, both do nothing.
    if (std::getenv("BACKBLAST_FRAMES")) Do("render on");
}

void FieldTest::Frame(std::string_view name) {
    if (const char* folder = std::getenv("BACKBLAST_FRAMES")) Do(Format("screenshot {0}/{1}.png", folder, name));
}

}  // namespace tests
