/*
 * Reads and writes the service's last report in a key-value store of its own, so that it can be
 * asked on later launches. Location and choices are saved separately, as each can become known
 * without the other.
 */
#include "sdk/services/consent/StoredConsent.h"

#include "sdk/foundation/storage/Kopple.h"
#include "sdk/services/consent/IDataUsageConsentService.h"

namespace ZandrelGames::DataUsageConsent {

namespace {
constexpr std::string_view kConsentMapKey = "ConsentMap";
constexpr std::string_view kTcStringKey = "TcString";
constexpr std::string_view kRequiredKey = "ConsentRequired";
constexpr std::string_view kAreaKey = "Area";
}  // namespace

StoredConsent::StoredConsent() : m_store(KoppleModule::Kopple::Prefs("DataUsageConsentManager", {}, false)) {}

// Defined here because the header only declares `Kopple`, and `unique_ptr` needs the full type to
// delete it.
StoredConsent::~StoredConsent() = default;

bool StoredConsent::Exists() const {
    // Either key is enough, since a service may report its location before any choice is made.
    return m_store->Has(kConsentMapKey) || m_store->Has(kRequiredKey);
}

bool StoredConsent::IsConsentRequired() const {
    // With nothing stored, consent counts as required, the stricter reading.
    return m_store->Get(kRequiredKey, true);
}

std::optional<Area> StoredConsent::KnownArea() const {
    const auto number = m_store->Get<std::optional<int>>(kAreaKey);
    return number ? engine::EnumFromNumber<Area>(*number) : std::nullopt;
}

ConsentsByTemplate StoredConsent::ConsentMap() const {
    return m_store->Get<ConsentsByTemplate>(kConsentMapKey);
}

std::string StoredConsent::TcString() const {
    return m_store->Get<std::string>(kTcStringKey);
}

void StoredConsent::KeepChoices(const ConsentsByTemplate& consents, const std::string& tcString) {
    m_store->Set(kConsentMapKey, consents);
    m_store->Set(kTcStringKey, tcString);
    m_store->Save();
}

void StoredConsent::KeepLocation(const IDataUsageConsentService& service) {
    m_store->Set(kRequiredKey, service.IsConsentRequiredInThisLocation());
    // An unknown area leaves the one saved earlier in place. It is saved as a number, so the order
    // of `Area` must not change.
    if (const std::optional<Area> area = service.CurrentArea()) m_store->Set(kAreaKey, static_cast<int>(*area));
    m_store->Save();
}

}  // namespace ZandrelGames::DataUsageConsent
