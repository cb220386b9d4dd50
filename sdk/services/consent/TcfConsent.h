#pragma once

#include "engine/core/Value.h"

#include <set>
#include <string_view>

namespace ZandrelGames::DataUsageConsent {

/// The ids that the core segment of an IAB TCF version 2 consent string allows.
struct TcfConsent {
    std::set<int> vendorConsents;
    std::set<int> vendorLegitimateInterests;
    std::set<int> purposeConsents;
    std::set<int> purposeLegitimateInterests;

    /// Throws `std::invalid_argument` for a malformed string.
    static TcfConsent Parse(std::string_view tcString);

    engine::ValueMap ToValue() const;
};

}  // namespace ZandrelGames::DataUsageConsent
