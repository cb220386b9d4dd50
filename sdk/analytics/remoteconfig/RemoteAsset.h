#pragma once

#include "engine/assets/Describe.h"

#include <memory>
#include <string_view>

namespace ZandrelGames::SolvaneModule {

/// When two assets tag one key, whether the later one's value becomes the key's default.
enum class UseAsDefault { No, Yes };

/// A configuration asset whose remote fields `Solvane` fills.
struct RemoteAsset {
    std::shared_ptr<void> object;
    /// Another of its class, on which a value is tried first so that a bad one leaves no trace.
    std::shared_ptr<void> scratch;
    std::string_view className;
    const engine::Schema* schema;
    UseAsDefault useAsDefault;
};

}  // namespace ZandrelGames::SolvaneModule
