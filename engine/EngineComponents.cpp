#include "engine/EngineComponents.h"

namespace engine {

void RegisterEngineComponents([[maybe_unused]] ComponentRegistry& registry) {
    // One line a folder.
}

}  // namespace engine
