/*
 * Takes a command's text apart from the front. The remainder in m_rest stays trimmed, so an empty
 * one means that no argument is left. It is only a view, so the text must outlive the object.
 */
#include "tools/drive/Arguments.h"

#include "engine/core/Strings.h"

#include <cmath>
#include <utility>

namespace drive {
namespace {

[[noreturn]] void Expected(std::string_view what) {
    throw CommandError("expected " + std::string(what));
}

}  // namespace

Arguments::Arguments(std::string_view text) : m_rest(engine::Trim(text)) {}

std::string Arguments::Word(std::string_view what) {
    if (IsEmpty()) Expected(what);
    // Without a further blank the search gives npos, and substr then takes all that is left.
    const std::string_view word = m_rest.substr(0, m_rest.find_first_of(" \t"));
    m_rest = engine::Trim(m_rest.substr(word.size()));
    return std::string(word);
}

std::string Arguments::Rest(std::string_view what) {
    if (IsEmpty()) Expected(what);
    return std::string(std::exchange(m_rest, {}));
}

float Arguments::Number(std::string_view what) {
    const std::optional<float> number = engine::ParseNumber<float>(Word(what));
    // Infinities and NaN are refused here, so callers can count frames or place the pointer
    // without checking.
    if (!number || !std::isfinite(*number)) Expected(what);
    return *number;
}

bool Arguments::Switch() {
    const std::string word = Word("on or off");
    if (word != "on" && word != "off") Expected("on or off");
    return word == "on";
}

}  // namespace drive
