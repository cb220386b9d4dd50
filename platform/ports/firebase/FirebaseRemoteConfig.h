#pragma once

#include "engine/core/Value.h"
#include "platform/ports/Port.h"
#include "platform/ports/VendorError.h"

#include <cstdint>
#include <optional>
#include <string>

namespace platform {

class FirebaseRemoteConfig {
public:
    virtual ~FirebaseRemoteConfig() = default;

    virtual void SetConfigSettings(engine::TimeSpan fetchTimeout, engine::TimeSpan minimumFetchInterval,
                                   Completion done) = 0;
    virtual void SetDefaults(const engine::ValueMap& defaults, Completion done) = 0;
    /// Without an expiration, the SDK's own decides whether what it fetched earlier will do.
    virtual void Fetch(std::optional<engine::TimeSpan> cacheExpiration, Completion done) = 0;
    /// Puts the fetched values in force, for this launch and later ones.
    virtual void Activate(Completion done) = 0;

    // The value in force, else the default, else false, 0 or empty. They throw `VendorError` for one of another kind.
    virtual bool GetBool(const std::string& key) = 0;
    virtual std::int64_t GetLong(const std::string& key) = 0;
    virtual double GetDouble(const std::string& key) = 0;
    virtual std::string GetString(const std::string& key) = 0;
};

}  // namespace platform
