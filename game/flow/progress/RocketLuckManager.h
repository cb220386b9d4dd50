#pragma once

#include "engine/Engine.h"
#include "sdk/foundation/framework/SingletonBehaviour.h"

namespace game {

/// Opens the luck wheel, whose prizes grow with the player's level.
class RocketLuckManager : public ZandrelGames::Nubrel::SingletonBehaviour<RocketLuckManager> {
public:
    float LuckMultiplier = 1;

    /// Gives one free spin after every tenth level.
    void CheckOpen();
    void OpenRocketLuck();
    static bool IsSnipersLuckLevel(int level);
};

}  // namespace game
