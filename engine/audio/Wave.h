#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace engine {

/// One channel of 16-bit samples, and the WAVE file that holds just that.
struct Wave {
    int sampleRate = 44100;
    std::vector<std::int16_t> samples;

    std::string Encode() const;
    /// These give none for any file that `Encode` would not have written.
    static std::optional<Wave> Read(const std::filesystem::path& file);
    static std::optional<float> ReadLength(const std::filesystem::path& file);
};

}  // namespace engine
