#pragma once

#include "engine/Engine.h"
#include "game/combat/WeaponType.h"

namespace drive {

class Driver;

/// A player's moves in a level, made through the pointer. Each runs frames and returns whether it came off.
class Hands {
public:
    explicit Hands(Driver& driver) : m_driver(driver) {}

    /// In cover, or in the aim, with gun control, enemies to fight and no popup.
    static bool CanFight();
    static bool IsLevelUndecided();

    /// Fails when the button is not within reach.
    bool Tap(std::string_view button);
    bool Select(game::WeaponType weapon);
    /// Touches, opens the aim and drags the crosshair onto the object, keeping the finger down. With the launcher it
    /// leads what moves.
    bool AimAt(Ref<SceneObject> target);
    /// Releases, and returns whether a round left the gun.
    bool Fire();

private:
    bool OpenAim(Vec3 towards);
    void DragBy(Vec2 degrees);

    Driver& m_driver;
};

}  // namespace drive
