#pragma once

#include "engine/Engine.h"
#include "tests/support/ScenarioTest.h"

namespace tests {

/// A `ScenarioTest` that plays levels.
class GameTest : public ScenarioTest {
protected:
    /// Starts the next launch at that level, counted from 1, past the tutorial's hints.
    void StartAtLevel(int number);
    /// Makes the template "Levels/NAME" every level of the game, by day, from the next launch on.
    void UseOnlyLevel(const std::string& name);
    /// Launches into the first cover of that level, as the fourth of the game.
    void PlayLevel(const std::string& name);

    /// Aims at a kind of target or at an object by name, fires, and waits until the projectile is gone.
    void Shoot(std::string_view target);
    int Rounds(std::string_view weapon) { return State("ammo")[weapon].AsInt(); }
    int CountTargets(std::string_view kind);
};

}  // namespace tests
