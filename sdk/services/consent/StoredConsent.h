#pragma once

#include "sdk/services/consent/ConsentTypes.h"

#include <memory>
#include <optional>
#include <string>

namespace ZandrelGames::KoppleModule {
class Kopple;
}

namespace ZandrelGames::DataUsageConsent {

class IDataUsageConsentService;

/// What the consent-management service last reported, kept so that a refusal still holds on a launch where the service
/// does not start.
class StoredConsent {
public:
    StoredConsent();
    ~StoredConsent();

    /// Whether a service has ever reported.
    bool Exists() const;
    bool IsConsentRequired() const;
    std::optional<Area> KnownArea() const;
    ConsentsByTemplate ConsentMap() const;
    std::string TcString() const;

    // These save at once.
    void KeepChoices(const ConsentsByTemplate& consents, const std::string& tcString);
    void KeepLocation(const IDataUsageConsentService& service);

private:
    std::unique_ptr<KoppleModule::Kopple> m_store;
};

}  // namespace ZandrelGames::DataUsageConsent
