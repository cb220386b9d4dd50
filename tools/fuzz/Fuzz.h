#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string_view>

/// What every fuzz target shares. A target throws nothing but what its real caller catches, so any other exception,
/// like a sanitizer's report, is a finding.
namespace fuzz {

inline std::string_view Text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

/// A file of this process's own that holds `bytes`.
std::filesystem::path ScratchFile(std::string_view bytes);

/// An empty folder of this process's own, opened as the data folder; each call begins a new run of the engine.
const std::filesystem::path& FreshDataFolder();
/// Begins a new run of the engine on the same data folder, as a relaunch of the game would.
void Relaunch();

}  // namespace fuzz
