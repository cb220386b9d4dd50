#pragma once

#include "tools/sounds/Synthesiser.h"

namespace sounds {

/// The finished sound, whose highest sample is the recipe's peak. A loop has exactly its length, and what rings past
/// its end is heard at its start; any other sound ends where it has died away.
Samples MixDown(const Recipe& recipe);

}  // namespace sounds
