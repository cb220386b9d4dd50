/*
 * ASCII text helpers that lean on one another: replacing is a split and a join, comparison lowers
 * both sides, and both case changes shift letters through one routine. Trimming returns a view
 * into the caller's text, which must outlive it; the others build new strings.
 */
#include "engine/core/Strings.h"

#include <fmt/format.h>

namespace engine {
namespace {

std::string ShiftLetters(std::string_view text, char from, char to) {
    constexpr int kLetters = 26;
    std::string shifted(text);
    for (char& letter : shifted) {
        // Bytes outside the 26 letters, those of UTF-8 sequences included, pass through unchanged.
        if (letter >= from && letter < from + kLetters) letter = static_cast<char>(letter - from + to);
    }
    return shifted;
}

}  // namespace

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n\v\f";
    const std::size_t first = text.find_first_not_of(kBlanks);
    return first == text.npos ? std::string_view() : text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::vector<std::string> Split(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    // An empty separator is found at 0 and removes nothing, so without the check this would never
    // end.
    for (auto end = text.find(separator); end != text.npos && !separator.empty(); end = text.find(separator)) {
        pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(end + separator.size());
    }
    // The rest is always a piece: "a," gives "a" and "".
    pieces.emplace_back(text);
    return pieces;
}

std::string Join(std::span<const std::string> pieces, std::string_view separator) {
    return fmt::to_string(fmt::join(pieces, separator));
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    return Join(Split(text, from), to);
}

std::string ToLower(std::string_view text) {
    return ShiftLetters(text, 'A', 'a');
}

std::string ToUpper(std::string_view text) {
    return ShiftLetters(text, 'a', 'A');
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return ToLower(a) == ToLower(b);
}

}  // namespace engine
