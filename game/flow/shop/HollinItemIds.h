#pragma once

/// Every catalogue and inventory id, each under a constant named from its words. Most are "qp-", a kind, a hyphen and a
/// name, the kind being "Weapon" for a launcher, "Armor", "Arrow" for a rocket skin or "Coin" for a coin pack, and a
/// new one follows that. Not all do: the coin balance is "qp-Player-Coin", which no shop entry sells; the Christmas
/// skins are "Christmas Armor" and "Christmas Bow"; the Rivet launcher's id ends in a blank; and the ad-free item is
/// "zv-noads-dataitem". Players' inventories and selections hold these ids, so they stay as they are. The catalogue
/// itself is the template "Templates/Game/Shop", and the inventory counts each id that "Config/HollinConfig" lists.
namespace game::HollinItemIds {

inline constexpr const char* QpPlayerCoin = "qp-Player-Coin";
inline constexpr const char* QpCoin10k = "qp-Coin-10k";
inline constexpr const char* QpCoin25k = "qp-Coin-25k";
inline constexpr const char* QpCoin50k = "qp-Coin-50k";
inline constexpr const char* QpCoin100k = "qp-Coin-100k";
inline constexpr const char* QpCoin200k = "qp-Coin-200k";
inline constexpr const char* QpArrowDefault = "qp-Arrow-Default";
inline constexpr const char* QpArrowExplosive = "qp-Arrow-Explosive";
inline constexpr const char* QpArrowFire = "qp-Arrow-Fire";
inline constexpr const char* QpArrowPiercing = "qp-Arrow-Piercing";
inline constexpr const char* QpArrowStealth = "qp-Arrow-Stealth";
inline constexpr const char* QpArmorDefault = "qp-Armor-Default";
inline constexpr const char* QpArmorArctic = "qp-Armor-Arctic";
inline constexpr const char* QpArmorAstronaut = "qp-Armor-Astronaut";
inline constexpr const char* QpArmorChampion = "qp-Armor-Champion";
inline constexpr const char* QpArmorDiver = "qp-Armor-Diver";
inline constexpr const char* QpArmorFirefighter = "qp-Armor-Firefighter";
inline constexpr const char* QpArmorMedic = "qp-Armor-Medic";
inline constexpr const char* QpArmorNomad = "qp-Armor-Nomad";
inline constexpr const char* QpArmorRanger = "qp-Armor-Ranger";
inline constexpr const char* QpArmorShadow = "qp-Armor-Shadow";
inline constexpr const char* QpWeaponDefault = "qp-Weapon-Default";
inline constexpr const char* QpWeaponBumblebee = "qp-Weapon-Bumblebee";
inline constexpr const char* QpWeaponCircuit = "qp-Weapon-Circuit";
inline constexpr const char* QpWeaponDragon = "qp-Weapon-Dragon";
inline constexpr const char* QpWeaponGilded = "qp-Weapon-Gilded";
inline constexpr const char* QpWeaponGlacier = "qp-Weapon-Glacier";
inline constexpr const char* QpWeaponJungle = "qp-Weapon-Jungle";
inline constexpr const char* QpWeaponMagma = "qp-Weapon-Magma";
inline constexpr const char* QpWeaponNebula = "qp-Weapon-Nebula";
inline constexpr const char* QpWeaponPeppermint = "qp-Weapon-Peppermint";
inline constexpr const char* QpWeaponRivet = "qp-Weapon-Rivet ";
inline constexpr const char* QpWeaponSandstorm = "qp-Weapon-Sandstorm";
inline constexpr const char* QpWeaponShark = "qp-Weapon-Shark";
inline constexpr const char* QpWeaponTiger = "qp-Weapon-Tiger";
inline constexpr const char* ChristmasArmor = "Christmas Armor";
inline constexpr const char* ChristmasBow = "Christmas Bow";

/// The ad-free item that league rewards grant; it is no catalogue entry.
inline constexpr const char* NoAds = "zv-noads-dataitem";

}  // namespace game::HollinItemIds
