/*
 * Lists the fields that describe the state of a running level, each as a name and a function that
 * reads its value on demand. InGame wraps every reader, so that outside the game scene none of
 * them touches a manager. Readers that need more than one expression have functions of their own,
 * and the targets come from the same list that the bot aims by.
 */
#include "engine/render/Camera.h"
#include "game/combat/avatar/PlayerController.h"
#include "game/combat/weapons/GunBehaviour.h"
#include "game/combat/weapons/GunHandle.h"
#include "game/enemies/cameras/CameraManager.h"
#include "game/enemies/waves/EnemyManager.h"
#include "game/flow/GameManager.h"
#include "game/flow/levels/LevelManager.h"
#include "game/flow/shop/InventoryManager.h"
#include "tools/drive/Driver.h"
#include "tools/drive/StateFields.h"
#include "tools/drive/bot/Targets.h"

namespace drive {
namespace {

using engine::EnumName;
using game::PlayerController;

/// The field is none outside the game scene, where asking for a manager would create one.
StateField InGame(std::string_view name, std::function<Value()> read) {
    // The check is made at each reading, not when the list is built, so one list serves across
    // changes of scene. The reader is captured by value because it must outlive this call.
    return {name, [read] { return engine::FindOfType<Managers::GameManager>() ? read() : Value(); }};
}

Value LevelName() {
    const auto level = Managers::LevelManager::Instance()->CurrentLevel;
    // Between levels there may be no current one; the field is then none, as it is outside the
    // game scene.
    return level ? Value(level->Object().Name()) : Value();
}

Value Ammo() {
    const auto& guns = game::GunHandle::Instance()->WeaponDatas;
    return ValueMap{{"Rocket", guns.at(game::WeaponType::Rocket)->Clip},
                    {"Sniper", guns.at(game::WeaponType::Sniper)->Clip}};
}

Value ListTargets() {
    ValueList list;
    for (const auto& [kind, object] : LiveTargets()) {
        // The aim point, not the object's origin, so that the place is where a shot should go.
        // FlipY turns the vertical axis over from the camera's, which counts from the bottom.
        // Targets are not filtered by view, so a place may lie outside the screen.
        const Vec2 place = Driver::FlipY(engine::Camera::Main()->WorldToScreenPoint(AimPointOf(*object)));
        list.emplace_back(
            ValueMap{{"kind", EnumName(kind)}, {"x", engine::RoundToInt(place.x)}, {"y", engine::RoundToInt(place.y)}});
    }
    return list;
}

}  // namespace

// A new field belongs inside InGame too, as its reader will most likely ask for a manager's
// instance.
std::vector<StateField> GameStateFields() {
    return {
        InGame("level", Managers::GameManager::LevelNumber),
        InGame("levelName", LevelName),
        InGame("camera", [] { return EnumName(game::CameraManager::Instance()->currentGameState); }),
        InGame("player", [] { return EnumName(PlayerController::Instance()->playerState); }),
        InGame("gunControl", [] { return PlayerController::Instance()->isGunControl; }),
        InGame("weapon", [] { return EnumName(game::SelectedWeapon()); }),
        InGame("ammo", Ammo),
        InGame("wavesLeft", [] { return game::EnemyManager::Instance()->currentLevel_enemyCounter; }),
        InGame("coins", game::InventoryManager::GetCoin),
        InGame("targets", ListTargets),
    };
}

}  // namespace drive
