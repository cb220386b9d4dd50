#include "game/Game.h"

namespace game {

void RegisterGameComponents([[maybe_unused]] engine::ComponentRegistry& registry) {
    // One line a folder.
}

}  // namespace game
