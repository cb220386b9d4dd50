// The tags by which combat tells the kinds of object apart.
#pragma once

#include <string_view>

namespace game::Tags {

// Being inline, each constant is one object shared by the sources that include this. The quoted
// text is the tag itself, so changing it also means changing the objects that carry it.
inline constexpr std::string_view kPlayer = "Player";
inline constexpr std::string_view kAlly = "Ally";
inline constexpr std::string_view kHuman = "Human";
inline constexpr std::string_view kTank = "Tank";
inline constexpr std::string_view kHelicopter = "Helicopter";
inline constexpr std::string_view kExplosionObject = "ExplosionObject";
inline constexpr std::string_view kTrap = "Trap";
inline constexpr std::string_view kMoneyChest = "MoneyChest";
inline constexpr std::string_view kSmashSide = "SmashSide";
inline constexpr std::string_view kRagdollHeli = "RagdollHeli";
inline constexpr std::string_view kUnhittable = "Unhittable";
inline constexpr std::string_view kTarget = "Target";
// The one tag whose text differs from its constant's name, so search for both.
inline constexpr std::string_view kProjectile = "As_Arrow";

}  // namespace game::Tags
