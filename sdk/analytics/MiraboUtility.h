#pragma once

#include "engine/core/Value.h"

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

namespace ZandrelGames::MiraboModule {

class IAdjustAnalyticsService;

/// Builds event names from `MiraboConfig`'s tags, and looks them up in its event table.
class MiraboUtility {
public:
    /// "level12_start"
    static std::string GetLevelEventName(std::int32_t level, std::string_view eventType);
    static std::string GetLevelEventName(std::uint32_t level, std::string_view eventType);
    static std::string GetLevelEventName(std::int64_t level, std::string_view eventType);
    static std::string GetLevelEventName(std::uint64_t level, std::string_view eventType);
    /// "ecpmGreaterThan100"
    static std::string GetECPMEventName(int ecpm);
    /// "cumulativeRevenueGreaterThan50"
    static std::string GetCumulativeRevenueEventName(int revenueInCents);
    /// "cumulativeRevenueCountGreaterThan50"
    static std::string GetCumulativeRevenueCountEventName(int revenueInCents);
    /// "adimpsx10"
    static std::string GetAdImpressionCountEventName(int impressionCountThreshold);

    /// What the service of that interface calls the event. A name without a row is its own token, with a warning.
    template <class TService>
    static std::string GetToken(std::string_view eventName) {
        return FindToken(eventName, std::same_as<TService, IAdjustAnalyticsService>);
    }

    /// False for a name without a row.
    static bool IsConversionEvent(std::string_view eventName);
    /// 0 for a name without a row.
    static int ConversionValue(std::string_view eventName);
    /// Whether it is a conversion event; `conversionValue` is the row's all the same, or 0 without a row.
    static bool TryGetConversionValue(std::string_view eventName, int& conversionValue);

private:
    static std::string LevelEventName(const engine::Value& level, std::string_view eventType);
    static std::string FindToken(std::string_view eventName, bool forAdjust);
};

}  // namespace ZandrelGames::MiraboModule
