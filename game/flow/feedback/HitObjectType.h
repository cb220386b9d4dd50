#pragma once

namespace game {

/// What a hittable object is made of, or is.
enum class HitObjectType {
    Default,
    Human,
    Wood,
    Metal,
    Glass,
    Baloon,
    Wall,
    Ground,
    Rock,
    Fire,
    Explosion,
    Building,
    Tank,
    Car,
    Heli,
    Air,
    Truck,
    Ship,
    Train,
};

}  // namespace game
