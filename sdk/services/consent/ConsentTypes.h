#pragma once

#include <map>
#include <string>

namespace ZandrelGames::DataUsageConsent {

enum class UserResponse { Unknown, Yes, No };

/// `Safe` where no regional consent law is known to apply, and where the area could not be found out.
enum class Area { Safe, EuropeEconomicArea, California };

enum class UserAdTrackingState { Unknown, NotAllowed, Allowed };

/// For each of the consent platform's template ids, whether the player granted it.
using ConsentsByTemplate = std::map<std::string, bool>;

}  // namespace ZandrelGames::DataUsageConsent
