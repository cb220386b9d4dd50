#pragma once

namespace game {

enum class WeaponType { Sniper, Rocket };
enum class AmmoType { Sniper, Rocket };

/// The weapon that the player has selected.
WeaponType SelectedWeapon();

}  // namespace game
