#pragma once

#include "engine/core/Random.h"
#include "tools/drive/Driver.h"

namespace drive {

/// Does whatever a player can, at random, for that many seconds. It leaves the game in the foreground and untouched.
void RunMonkey(Driver& driver, engine::RandomStream& random, float seconds);

}  // namespace drive
