/*
 * Asks the game manager at each call and keeps no copy, so a changed selection counts at once.
 */
#include "game/combat/WeaponType.h"

#include "game/flow/GameManager.h"

namespace game {

WeaponType SelectedWeapon() {
    return Managers::GameManager::Instance()->SelectedWeaponType;
}

}  // namespace game
