#include "sdk/analytics/MiraboUtility.h"

#include "sdk/analytics/Mirabo.h"

namespace ZandrelGames::MiraboModule {

namespace {

const MiraboConfig& Config() {
    return Mirabo::Config();
}

std::string Numbered(const std::string& tag, const engine::Value& number, std::string_view formatter = {}) {
    return tag + engine::FormatValue(number, formatter);
}

const AnalyticsEvent* FindRow(std::string_view eventName) {
    return eventName.empty() ? nullptr : Config().events.Find(eventName);
}

}  // namespace

std::string MiraboUtility::GetLevelEventName(std::int32_t level, std::string_view eventType) {
    return LevelEventName(level, eventType);
}

std::string MiraboUtility::GetLevelEventName(std::uint32_t level, std::string_view eventType) {
    return LevelEventName(level, eventType);
}

std::string MiraboUtility::GetLevelEventName(std::int64_t level, std::string_view eventType) {
    return LevelEventName(level, eventType);
}

std::string MiraboUtility::GetLevelEventName(std::uint64_t level, std::string_view eventType) {
    return LevelEventName(level, eventType);
}

std::string MiraboUtility::LevelEventName(const engine::Value& level, std::string_view eventType) {
    return Numbered(Config().DefaultLevelEventTag, level, Config().DefaultLevelEventFormatter) + "_" +
           std::string(eventType);
}

std::string MiraboUtility::GetECPMEventName(int ecpm) {
    return Numbered(Config().DefaultECPMEventTag, ecpm, Config().DefaultECPMEventFormatter);
}

std::string MiraboUtility::GetCumulativeRevenueEventName(int revenueInCents) {
    return Numbered(Config().DefaultCumulativeRevenueEventTag, revenueInCents,
                    Config().DefaultCumulativeRevenueEventFormatter);
}

std::string MiraboUtility::GetCumulativeRevenueCountEventName(int revenueInCents) {
    return Numbered(Config().DefaultCumulativeRevenueCountEventTag, revenueInCents,
                    Config().DefaultCumulativeRevenueCountEventFormatter);
}

std::string MiraboUtility::GetAdImpressionCountEventName(int impressionCountThreshold) {
    return Numbered(Config().DefaultAdImpressionEventTag, impressionCountThreshold);
}

int MiraboUtility::ConversionValue(std::string_view eventName) {
    const AnalyticsEvent* row = FindRow(eventName);
    return row ? row->conversionValue : 0;
}

bool MiraboUtility::IsConversionEvent(std::string_view eventName) {
    const AnalyticsEvent* row = FindRow(eventName);
    return row && row->isConversionEvent;
}

bool MiraboUtility::TryGetConversionValue(std::string_view eventName, int& conversionValue) {
    conversionValue = ConversionValue(eventName);
    return IsConversionEvent(eventName);
}

std::string MiraboUtility::FindToken(std::string_view eventName, bool forAdjust) {
    if (const AnalyticsEvent* row = FindRow(eventName)) return forAdjust ? row->adjustToken : row->token;
    if (!eventName.empty()) {
        Mirabo::Instance().Logger().Warn(
            Format("Event {0} not found in Mirabo.Config.events. Returning {0}.", eventName));
    }
    return std::string(eventName);
}

}  // namespace ZandrelGames::MiraboModule
