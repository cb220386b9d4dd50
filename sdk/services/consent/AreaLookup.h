#pragma once

#include "platform/device/Http.h"
#include "sdk/foundation/logging/ILog.h"
#include "sdk/services/consent/ConsentTypes.h"

namespace ZandrelGames::DataUsageConsent {

/// Finds out where the player is when no service says, with one request. Any failure leaves the area `Safe`.
class AreaLookup {
public:
    explicit AreaLookup(Utilities::ILog& log) : m_log(log) {}

    /// Fails at once without a network. An answer that takes over seven seconds is ignored.
    void FetchGeoLocation();

    Area CurrentArea() const { return m_area; }
    bool GeoLocationFetchingFailed() const { return m_failed; }

private:
    void OnDownloadStringCompleted(const platform::HttpResponse& answer);
    void EndWithFailure(const std::string& reason);

    Utilities::ILog& m_log;
    Area m_area = Area::Safe;
    bool m_failed = false;
};

}  // namespace ZandrelGames::DataUsageConsent
