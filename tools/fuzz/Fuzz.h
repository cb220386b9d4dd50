#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

/// What every fuzz target shares. A target throws nothing but what its real caller catches, so any other exception,
/// like a sanitizer's report, is a finding.
///
/// Each target also defines `Seeds`: run with BACKBLAST_FUZZ_SEEDS=FOLDER, it writes them there, one a file, and
/// stops.
namespace fuzz {

inline std::string_view Text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

/// The target's first inputs, made from the repository's own files.
std::vector<std::string> Seeds();

/// The repository that this build came from, which the build folder's link to the assets leads into.
std::filesystem::path Repository();
/// The sections of the repository's documents, which are markdown.
std::vector<std::string> DocumentSections();
/// The file's bytes; throws when it cannot be read.
std::string Read(const std::filesystem::path& file);

/// A file of this process's own that holds `bytes`.
std::filesystem::path ScratchFile(std::string_view bytes);

/// An empty folder of this process's own, opened as the data folder; each call begins a new run of the engine.
const std::filesystem::path& FreshDataFolder();
/// Begins a new run of the engine on the same data folder, as a relaunch of the game would.
void Relaunch();

}  // namespace fuzz
