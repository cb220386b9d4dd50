#pragma once

#include "platform/ports/Port.h"
#include "platform/ports/VendorError.h"

#include <cstdint>
#include <string>

namespace platform {

/// The ad network's SDK.
class Admost {
public:
    struct Settings {
        std::string ApplicationIdAndroid;
        // Each of these four is "1" or "0".
        std::string IsUserChild;
        std::string UserConsent;
        std::string SubjectToGDPR;
        std::string SubjectToCCPA;
        bool IsHuaweiApp = false;
        bool IsApiHttps = true;
    };

    virtual ~Admost() = default;

    virtual void Start(const Settings& settings, Completion done) = 0;
    virtual void SetAdjustUserId(const std::string& adid) = 0;

    // The remote value, else the fallback. They throw `VendorError` for one of another kind.
    virtual bool GetBool(const std::string& key, bool fallback) = 0;
    virtual std::int64_t GetLong(const std::string& key, std::int64_t fallback) = 0;
    virtual double GetDouble(const std::string& key, double fallback) = 0;
    virtual std::string GetString(const std::string& key, const std::string& fallback) = 0;
};

}  // namespace platform
