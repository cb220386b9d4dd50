#pragma once

#include "app/LaunchOptions.h"

#include <functional>
#include <string>
#include <string_view>

namespace app {

enum class OptionSet { Player, Driver };

/// Returns false when the command line was answered already (--help, --version). Throws for a bad option.
bool ParseCommandLine(int argc, const char* const* argv, const std::string& description, LaunchOptions& options,
                      OptionSet set = OptionSet::Player);

/// Reads "ASSET.FIELD=JSON"; throws when it is not that.
engine::AssetOverride ParseOverride(std::string_view text);

/// Runs a program's body and returns its exit status: 0, or 2 after one line on standard error for what it threw.
int RunProgram(std::string_view name, const std::function<void()>& body);

}  // namespace app
