#pragma once

/// The inventory ids that code names. The whole catalogue is the template "Templates/Game/Shop".
namespace game::HollinItemIds {

inline constexpr const char* QpPlayerCoin = "qp-Player-Coin";
inline constexpr const char* QpArrowDefault = "qp-Arrow-Default";
inline constexpr const char* QpArmorDefault = "qp-Armor-Default";
inline constexpr const char* QpWeaponDefault = "qp-Weapon-Default";
inline constexpr const char* NoAds = "zv-noads-dataitem";

}  // namespace game::HollinItemIds
