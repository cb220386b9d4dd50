/*
 * Turns optional event parameters into log text, skipping those without a value; an empty map
 * still yields the heading.
 */
#include "sdk/analytics/services/AnalyticsService.h"

namespace ZandrelGames::MiraboModule {

std::string ParametersToString(const Parameters& parameters) {
    if (!parameters) return {};
    std::string text = "Parameters:\n";
    for (const auto& [key, value] : *parameters) {
        if (!value.IsNone()) text += Format("{0}: {1}\n", key, value);
    }
    return text;
}

}  // namespace ZandrelGames::MiraboModule
