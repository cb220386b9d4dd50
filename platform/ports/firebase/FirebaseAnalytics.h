#pragma once

#include "engine/core/Value.h"
#include "platform/ports/Port.h"

#include <string>
#include <vector>

namespace platform {

class FirebaseAnalytics {
public:
    /// Strings, 64-bit integers and doubles. A name may come more than once.
    using Parameters = std::vector<engine::ValueMap::Entry>;

    /// What the player has granted.
    struct Consent {
        bool analyticsStorage = false;
        bool adStorage = false;
        bool adUserData = false;
        bool adPersonalization = false;
    };

    virtual ~FirebaseAnalytics() = default;

    virtual void SetAnalyticsCollectionEnabled(bool enabled) = 0;
    virtual void SetConsent(const Consent& consent) = 0;
    virtual void SetUserId(const std::string& userId) = 0;
    virtual void SetUserProperty(const std::string& property, const std::string& value) = 0;
    /// May throw while Firebase has not started.
    virtual void LogEvent(const std::string& name, const Parameters& parameters) = 0;
};

}  // namespace platform
