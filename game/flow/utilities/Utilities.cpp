/*
 * Builds a tagged log line for a component and turns free text into an identifier, judging
 * characters as plain ASCII.
 */
#include "game/flow/utilities/Utilities.h"

#include "platform/device/DeviceInfo.h"

namespace Utilities {
namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

}  // namespace

void Print(const engine::Component& behaviour, std::string_view message) {
    const std::string& identifier = platform::ApplicationInfo::Current().identifier;
    // Without a dot, rfind gives npos, which wraps to 0 here and keeps the whole identifier.
    const std::string shortName = identifier.substr(identifier.rfind('.') + 1);
    engine::Log::Info(
        Format("<{0}>{1} ({2}): {3}", shortName, behaviour.Object().Name(), behaviour.Type().name, message));
}

std::string MakeSafeForCode(std::string_view text) {
    // "3d map" becomes "_3d_map"; empty text stays empty.
    std::string safe = !text.empty() && IsDigit(text.front()) ? "_" : "";
    for (const char c : text) safe += IsDigit(c) || IsLetter(c) ? c : '_';
    return safe;
}

}  // namespace Utilities
