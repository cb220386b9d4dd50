#include "sdk/analytics/AnalyticsEvent.h"

namespace ZandrelGames::MiraboModule {

namespace {
bool HasOuterSpace(const std::string& text) {
    return text.starts_with(' ') || text.ends_with(' ');
}
}  // namespace

void EventProblems::AppendError(const std::string& message) {
    text += "\n[ERROR] " + message;
    kind = Kind::Error;
}

void EventProblems::AppendWarning(const std::string& message) {
    text += "\n[WARNING] " + message;
    kind = std::max(kind, Kind::Warning);
}

void AnalyticsEvent::Describe(engine::Fields<AnalyticsEvent>& fields) {
    fields.Add("token", &AnalyticsEvent::token);
    fields.Add("_adjustToken", &AnalyticsEvent::adjustToken);
    fields.Add("adjustToken", &AnalyticsEvent::adjustToken);  // its name in older tables
    fields.Add("_overrideAdjustTokenForIOS", &AnalyticsEvent::overrideAdjustTokenForIOS);
    fields.Add("_adjustTokenIOS", &AnalyticsEvent::adjustTokenIOS);
    fields.Add("isConversionEvent", &AnalyticsEvent::isConversionEvent);
    fields.Add("conversionValue", &AnalyticsEvent::conversionValue);
}

void AnalyticsEvent::Validate(const std::string& key, EventProblems& problems) const {
    if (key.empty()) problems.AppendError("There is an item with an empty key");
    if (HasOuterSpace(key)) problems.AppendError("The item \"" + key + "\" ends or starts with a space.");
    ValidateToken(key, problems);
}

void AnalyticsEvent::ValidateToken(const std::string& key, EventProblems& problems) const {
    const auto reportSpace = [&](std::string_view what) {
        problems.AppendError(
            engine::Format("The {0} of item \"{1}\" ends or starts with a space character.", what, key));
    };
    const auto reportEmpty = [&](std::string_view what) {
        problems.AppendWarning(engine::Format("{0} of item \"{1}\" is empty.", what, key));
    };

    if (HasOuterSpace(token)) reportSpace("token");
    if (HasOuterSpace(adjustToken)) reportSpace("adjust token");
    if (adjustToken.empty()) {
        reportEmpty(token.empty() ? "The adjust token and token" : "The adjust token");
    } else if (token.empty()) {
        reportEmpty("The token");
    }

    if (!overrideAdjustTokenForIOS) return;
    if (adjustToken.empty()) {
        reportEmpty("Override token for IOS is selected yet Adjust Android Token");
    } else if (adjustTokenIOS.empty()) {
        reportEmpty("Override token for IOS is selected yet Adjust IOS Token");
    }
}

}  // namespace ZandrelGames::MiraboModule
