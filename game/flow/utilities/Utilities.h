#pragma once

#include "engine/Engine.h"

namespace Utilities {

/// Logs the message under the application's short name and the component.
void Print(const engine::Component& behaviour, std::string_view message);
/// Makes an identifier of any text.
std::string MakeSafeForCode(std::string_view text);

}  // namespace Utilities
