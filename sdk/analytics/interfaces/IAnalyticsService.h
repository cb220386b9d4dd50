#pragma once

#include "engine/core/Value.h"
#include "sdk/foundation/framework/lifecycle/InitializationResult.h"

#include <string>

namespace ZandrelGames::MiraboModule {

/// Somewhere to send events. Sending is allowed at any time: each service holds what comes before it is ready.
class IAnalyticsService : public virtual Nubrel::IService {
public:
    /// Goes out under the service's token for that name.
    virtual void SendCustom(const std::string& eventName, const engine::ValueMap& parameters = {}) = 0;
};

/// The ad network's analytics, which takes no events from us.
class IAdmostAnalyticsService : public IAnalyticsService {};

}  // namespace ZandrelGames::MiraboModule
