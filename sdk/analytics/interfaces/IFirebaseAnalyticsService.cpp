/*
 * Maps each predefined event to its Firebase name and parameter keys, then passes them to the
 * virtual `SendPredefined` with the caller's extra parameters kept apart. Nothing is checked or
 * sent here; that is left to the implementation.
 */
#include "sdk/analytics/interfaces/IFirebaseAnalyticsService.h"

namespace ZandrelGames::MiraboModule {

using engine::Value;
using Service = IFirebaseAnalyticsService;

void Service::SendAppOpen(Extra extra) {
    SendPredefined(__func__, "app_open", {}, extra);
}

void Service::SendAdImpression(double revenue, Text networkName, Text adUnitId, Text adFormat, Text sdkSource,
                               Text currency, Extra extra) {
    // The mediation SDK becomes `ad_platform`, while the network that filled the ad becomes
    // `ad_source`; swapping these two texts would still compile.
    const engine::ValueMap standard{{"ad_platform", sdkSource}, {"ad_source", networkName},
                                    {"ad_unit_name", adUnitId}, {"ad_format", adFormat},
                                    {ParameterValue, revenue},  {ParameterCurrency, currency}};
    SendPredefined(__func__, "ad_impression", standard, extra);
}

void Service::SendEarnVirtualCurrency(Text currency, const Value& amount, Extra extra) {
    // The amount stays a `Value`, so 50 goes on as a whole number and 0.5 as a fraction.
    SendPredefined(__func__, "earn_virtual_currency", {{"virtual_currency_name", currency}, {ParameterValue, amount}},
                   extra);
}

void Service::SendSpendVirtualCurrency(Text currency, Text itemName, const Value& amount, Extra extra) {
    SendPredefined(__func__, "spend_virtual_currency",
                   {{"item_name", itemName}, {"virtual_currency_name", currency}, {ParameterValue, amount}}, extra);
}

void Service::SendLevelStart(Text levelName, Extra extra) {
    SendPredefined(__func__, "level_start", {{"level_name", levelName}}, extra);
}

void Service::SendLevelEnd(Text levelName, bool success, Extra extra) {
    // The flag is turned into text because Firebase takes only numbers and texts here, and a raw
    // boolean would be dropped.
    SendPredefined(__func__, "level_end", {{"level_name", levelName}, {"success", Value(success).ToString()}}, extra);
}

void Service::SendLevelUp(std::int64_t level, Extra extra) {
    SendPredefined(__func__, "level_up", {{"level", level}}, extra);
}

// The extra parameters have no default in this overload, so a caller with none has to pass
// `std::nullopt`.
void Service::SendLevelUp(std::int64_t level, Text character, Extra extra) {
    SendPredefined(__func__, "level_up", {{"level", level}, {"character", character}}, extra);
}

// The class comes before the name in the arguments. Both are texts, so the compiler will not
// notice a swap.
void Service::SendScreenView(Text screenClass, Text screenName, Extra extra) {
    SendPredefined(__func__, "screen_view", {{"screen_name", screenName}, {"screen_class", screenClass}}, extra);
}

void Service::SendTutorialBegin(Extra extra) {
    SendPredefined(__func__, "tutorial_begin", {}, extra);
}

void Service::SendTutorialEnd(Extra extra) {
    // The event's name says "complete" where the method says "End"; the text is what Firebase
    // recognises.
    SendPredefined(__func__, "tutorial_complete", {}, extra);
}

}  // namespace ZandrelGames::MiraboModule
