#pragma once

#include "engine/Engine.h"

#include <vector>

namespace Managers {

/// An entry of a remote level list.
struct Level {
    std::string Name;
    bool Enabled = false;
    int Order = 0;
};

/// The enabled names of `{"<member>": [{"Name", "Enabled", "Order"}, ...]}`, by rising order. None when the text is
/// empty, or is no such list, which is logged.
std::vector<std::string> ParseLevelList(std::string_view json, std::string_view member);

}  // namespace Managers
