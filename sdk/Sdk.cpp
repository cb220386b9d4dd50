#include "sdk/Sdk.h"

namespace ZandrelGames {

void RegisterSdkComponents([[maybe_unused]] engine::ComponentRegistry& registry) {
    // One line a folder.
}

}  // namespace ZandrelGames
