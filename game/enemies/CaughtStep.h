#pragma once

#include "engine/Engine.h"

#include <string_view>

namespace game {

/// Runs one step of the enemies' bookkeeping. A failure in it must not stop the level: what it throws is logged as
/// its text followed directly by `tag`, and play goes on. Returns whether the step ran to its end.
bool RunCaught(std::string_view tag, const Action& step);

/// The same, with the failure logged as an error in `format`, whose {0} is the text of what was thrown.
bool RunReported(std::string_view format, const Action& step);

}  // namespace game
