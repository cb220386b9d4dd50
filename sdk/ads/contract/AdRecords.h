// What a mediation service reports about an ad. Its ad objects and their listeners share these records.
#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/Random.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace ZandrelGames::OrvexModule {

inline constexpr double kCentsPerDollar = 100;
/// An eCPM is the price of this many impressions.
inline constexpr double kImpressionsPerEcpm = 1000;

enum class AdOpError { Unspecified, Load, Display, RevenueDuplicate };

enum class AdAction { Unknown, Loaded, Shown, Watched, Aborted, Clicked, Requested };

/// One load, and the shows that follow it.
struct AdDTO {
    std::string UID = engine::Random::Guid();
    /// The ad unit.
    std::string Id;
    std::string Format;
    /// The placement.
    std::string Tag;
    std::string MediationSource;
    /// The network that filled it.
    std::string Source;
    std::string CreativeId;
    std::string Country;
    engine::DateTime StartLoadingTime = engine::DateTime::UtcNow();
    engine::DateTime EndLoadingTime = engine::DateTime::UtcNow();
    /// In milliseconds.
    std::int64_t WaterfallLatency = 0;
    std::string NetworkPlacement;
    /// The service's own description of the ad, for whoever wants it; the module does not read it.
    std::string RawData;
    /// In US cents.
    double Ecpm = 0;

    /// In seconds.
    double LoadingDuration() const { return (EndLoadingTime - StartLoadingTime).TotalSeconds(); }
    /// From the US dollars that one impression pays.
    void SetEcpm(double revenue) { Ecpm = revenue * (kImpressionsPerEcpm * kCentsPerDollar); }
};

/// What one impression paid.
class AdRevenueDTO {
public:
    /// In US dollars.
    double Revenue() const { return m_revenue; }
    void SetRevenue(double revenue) {
        m_revenue = revenue;
        m_ecpm = revenue * kImpressionsPerEcpm * kCentsPerDollar;
    }

    /// In US cents.
    double Ecpm() const { return m_ecpm; }
    void SetEcpm(double ecpm) {
        m_ecpm = ecpm;
        m_revenue = ecpm / (kImpressionsPerEcpm * kCentsPerDollar);
    }

    double EcpmInDollar() const { return m_ecpm / kCentsPerDollar; }

private:
    double m_revenue = 0;
    double m_ecpm = 0;
};

struct AdErrorDTO {
    /// None when the service gave no reason.
    std::optional<std::string> Reason;
    AdOpError OpType = AdOpError::Unspecified;
};

using AdDataPtr = std::shared_ptr<AdDTO>;
using AdRevenuePtr = std::shared_ptr<AdRevenueDTO>;
using AdErrorPtr = std::shared_ptr<AdErrorDTO>;

}  // namespace ZandrelGames::OrvexModule
