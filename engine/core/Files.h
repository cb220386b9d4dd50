#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// The file's bytes; none when it is missing or unreadable.
std::optional<std::string> ReadFile(const std::filesystem::path& file);

/// Writes the file, and the folders above it, so that a crash leaves either all of the old bytes or all of the new.
/// A failure is logged, leaves the old file whole and returns false. The wait for the disk is not the caller's.
bool ReplaceFile(const std::filesystem::path& file, std::string_view bytes);

/// Whether `name`, joined to a folder, stays inside it: not empty, not absolute, no "..".
bool StaysInsideFolder(std::string_view name);

/// The folder that the running program is in.
std::filesystem::path ProgramFolder();

}  // namespace engine
