#pragma once

#include "engine/core/Value.h"
#include "platform/ports/Port.h"

#include <functional>
#include <string>

namespace platform {

/// The engine maker's online services.
class EngineServices {
public:
    enum class State { Uninitialized, Initializing, Initialized };

    virtual ~EngineServices() = default;

    /// Tells `done` the state that the start ended in. Any number of callers may ask; an empty environment is the
    /// default one.
    virtual void Initialize(const std::string& environment, std::function<void(State)> done) = 0;
    virtual void SetExternalUserId(const std::string& userId) = 0;
};

/// The engine maker's analytics.
class EngineAnalytics {
public:
    virtual ~EngineAnalytics() = default;

    /// One of the events that the service defines, such as "level_start", with the arguments defined for it.
    virtual void StandardEvent(const std::string& name, const engine::ValueMap& arguments,
                               const engine::ValueMap& data) = 0;
    virtual void CustomEvent(const std::string& name, const engine::ValueMap& data) = 0;
};

}  // namespace platform
