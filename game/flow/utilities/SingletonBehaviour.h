#pragma once

#include "engine/Engine.h"
#include "sdk/foundation/framework/SingletonBehaviour.h"

namespace Utilities {

inline constexpr ZandrelGames::Nubrel::SingletonTexts kGameSingletonTexts{
    "{0} (singleton)", "[Singleton] Instance '{0}' already destroyed. Returning null."};

/// The base of the game's managers, each reached through `Instance`. It is the SDK's, under the game's own texts.
template <class T>
using SingletonBehaviour = ZandrelGames::Nubrel::SingletonBehaviour<T, kGameSingletonTexts>;

}  // namespace Utilities
