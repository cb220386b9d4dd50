#pragma once

#include "engine/core/Value.h"
#include "sdk/foundation/framework/lifecycle/InitializationResult.h"

#include <initializer_list>
#include <optional>
#include <string>
#include <utility>

namespace ZandrelGames::MiraboModule {

/// The parameters of a send, or none: the logs tell a send without parameters from one with an empty map. A bare `{}`
/// would read either way and is refused; leave the parameters out, or pass `ValueMap{}`.
class Parameters : public std::optional<engine::ValueMap> {
public:
    Parameters() = delete;
    Parameters(std::nullopt_t) {}
    Parameters(std::optional<engine::ValueMap> parameters) : optional(std::move(parameters)) {}
    Parameters(engine::ValueMap parameters) : optional(std::move(parameters)) {}
    Parameters(std::initializer_list<engine::ValueMap::Entry> entries) : optional(engine::ValueMap(entries)) {}
};

/// Somewhere to send events. Sending is allowed at any time: each service holds what comes before it is ready.
class IAnalyticsService : public virtual Nubrel::IService {
public:
    /// Goes out under the service's token for that name.
    virtual void SendCustom(const std::string& eventName, const Parameters& parameters = std::nullopt) = 0;
};

/// The ad network's analytics, which takes no events from us.
class IAdmostAnalyticsService : public IAnalyticsService {};

}  // namespace ZandrelGames::MiraboModule
