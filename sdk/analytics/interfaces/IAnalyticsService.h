#pragma once

#include "engine/core/Value.h"
#include "sdk/foundation/framework/lifecycle/InitializationResult.h"

#include <string>

namespace ZandrelGames::MiraboModule {

/// What a send passes when it is given no parameters, which the logs tell apart from an empty map.
inline const engine::ValueMap kNoParameters;

inline bool AreGiven(const engine::ValueMap& parameters) {
    return &parameters != &kNoParameters;
}

/// Somewhere to send events. Sending is allowed at any time: each service holds what comes before it is ready.
class IAnalyticsService : public virtual Nubrel::IService {
public:
    /// Goes out under the service's token for that name.
    virtual void SendCustom(const std::string& eventName, const engine::ValueMap& parameters = kNoParameters) = 0;
};

/// The ad network's analytics, which takes no events from us.
class IAdmostAnalyticsService : public IAnalyticsService {};

}  // namespace ZandrelGames::MiraboModule
