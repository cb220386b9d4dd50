/*
 * Turns dotted version text into a list of numbers and back, so that versions compare number by
 * number and not as text: 1.10 comes after 1.9.
 */
#include "sdk/foundation/startup/Version.h"

#include "engine/core/Strings.h"

namespace ZandrelGames::GameUtilities {

namespace {
constexpr std::size_t kFewestNumbers = 2;
constexpr std::size_t kMostNumbers = 4;
}  // namespace

std::optional<Version> Version::Parse(std::string_view text) {
    const std::vector<std::string> pieces = engine::Split(text, ".");
    // Text such as "7" or "1.2.3.4.5" is refused, not filled up or cut to fit.
    if (pieces.size() < kFewestNumbers || pieces.size() > kMostNumbers) return std::nullopt;
    Version version;
    for (const std::string& piece : pieces) {
        const std::optional<int> number = engine::ParseNumber<int>(engine::Trim(piece));
        if (!number || *number < 0) return std::nullopt;
        version.m_numbers.push_back(*number);
    }
    return version;
}

std::string Version::ToString() const {
    std::vector<std::string> pieces;
    for (const int number : m_numbers) pieces.push_back(std::to_string(number));
    return engine::Join(pieces, ".");
}

}  // namespace ZandrelGames::GameUtilities
