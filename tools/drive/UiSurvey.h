// What a player would see of the UI now, read from the scene. docs/ui.md says how things get their names.
#pragma once

#include "engine/core/Geometry.h"

#include <string>
#include <vector>

namespace drive {

struct ReachableButton {
    /// "Screen/field".
    std::string name;
    /// In the engine's pixels, from the lower left.
    engine::Rect area;
};

// Each lists from back to front.
std::vector<std::string> OpenScreens();
std::vector<ReachableButton> ReachableButtons();
std::vector<std::string> VisibleTexts();

}  // namespace drive
