#pragma once

#include "sdk/services/consent/ConsentTypes.h"

namespace ZandrelGames::DataUsageConsent {

/// Finds out where the player is when no service says. With no endpoint to ask, the area stays `Safe`.
class AreaLookup {
public:
    void Start() {}

    Area CurrentArea() const { return Area::Safe; }
    bool GeoLocationFetchingFailed() const { return false; }
};

}  // namespace ZandrelGames::DataUsageConsent
