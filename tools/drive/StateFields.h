#pragma once

#include "engine/core/Value.h"

#include <functional>
#include <string_view>
#include <vector>

namespace drive {

/// One member of the reply to `state`.
struct StateField {
    std::string_view name;
    std::function<engine::Value()> read;
};

/// The scene, the time and the error count.
std::vector<StateField> EngineStateFields();
/// The screens, buttons and texts.
std::vector<StateField> UiStateFields();
/// The level, the avatar, the guns, the coins and the targets.
std::vector<StateField> GameStateFields();

}  // namespace drive
