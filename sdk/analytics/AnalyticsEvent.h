#pragma once

#include "engine/assets/Describe.h"

#include <string>

namespace ZandrelGames::MiraboModule {

/// What checking an event table found: a line for each problem, and the gravest kind among them.
struct EventProblems {
    enum class Kind { None, Info, Warning, Error };

    std::string text;
    Kind kind = Kind::None;

    void AppendError(const std::string& message);
    void AppendWarning(const std::string& message);
};

/// One row of the event table: what each service calls the event.
struct AnalyticsEvent {
    /// For every service but the attribution service.
    std::string token;
    std::string adjustToken;
    /// Only checked, as the application always runs as an Android one.
    bool overrideAdjustTokenForIOS = false;
    std::string adjustTokenIOS;
    bool isConversionEvent = false;
    int conversionValue = 0;

    static void Describe(engine::Fields<AnalyticsEvent>& fields);

    /// Checks the row and the name that it is listed under.
    void Validate(const std::string& key, EventProblems& problems) const;

private:
    void ValidateToken(const std::string& key, EventProblems& problems) const;
};

}  // namespace ZandrelGames::MiraboModule
