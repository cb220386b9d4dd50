// The half of `DataUsageConsentManager` that answers questions.
#include "sdk/services/consent/DataUsageConsentManager.h"

namespace ZandrelGames::DataUsageConsent {

namespace {

UserResponse ToResponse(bool granted) {
    return granted ? UserResponse::Yes : UserResponse::No;
}

std::string DescribeQuestion(int vendorId, const std::vector<int>& purposeIds) {
    std::vector<std::string> purposes;
    for (const int id : purposeIds) purposes.push_back(std::to_string(id));
    return Format("vendor {0} and purposes {1}", vendorId, engine::Join(purposes, ", "));
}

}  // namespace

// Answers in a fixed order: Yes where consent isn't required, Unknown for a template that isn't
// listed, and otherwise the recorded choice.
UserResponse DataUsageConsentManager::GetConsent(std::string_view templateId) {
    DataUsageConsentManager& module = Instance();
    ILog& log = module.Logger();
    if (!module.IsConsentRequired()) {
        log.DebugFormat("Consent not required in this location from CMP. Returning Yes for {0}", templateId);
        return UserResponse::Yes;
    }
    // Service() needs no check here: when the store doesn't answer, IsConsentRequired is true only
    // if a service exists.
    const ConsentsByTemplate consents = module.AnswersFromStore() ? ConsentMap() : Service()->ConsentMap();
    const auto found = consents.find(std::string(templateId));
    if (found == consents.end()) {
        log.WarnFormat("Consent for {0} is not found in ConsentMap. Returning Unknown", templateId);
        return UserResponse::Unknown;
    }
    log.DebugFormat("Consent for {0} is {1}", templateId, found->second);
    return ToResponse(found->second);
}

// Where consent is required and a TCF map exists, each purpose must be allowed for the vendor:
// with purposes 1 and 3 and a refusal for 3, the answer is No. A missing map gives Unknown, but a
// vendor in neither list gives No.
UserResponse DataUsageConsentManager::GetConsent(int vendorId, const std::vector<int>& purposeIds) {
    DataUsageConsentManager& module = Instance();
    ILog& log = module.Logger();
    const std::string question = DescribeQuestion(vendorId, purposeIds);
    if (!module.IsConsentRequired()) {
        log.DebugFormat("Consent not required in this location from CMP. Returning Yes for {0}", question);
        return UserResponse::Yes;
    }
    if (!TcfMap()) {
        log.WarnFormat("TcfMap is null. Returning Unknown for {0}", question);
        return UserResponse::Unknown;
    }
    if (!TcfMap()->vendorConsents.contains(vendorId) && !TcfMap()->vendorLegitimateInterests.contains(vendorId)) {
        log.WarnFormat(
            "Vendor {0} isn't in the vendor consents list or vendor legitimate interests list. Returning No for {1}",
            vendorId, question);
        return UserResponse::No;
    }
    const auto isAllowed = [&](int purposeId) { return module.Allows(vendorId, purposeId); };
    // all_of is true for an empty list, so the first test turns a question without purposes into a
    // No.
    const bool granted = !purposeIds.empty() && std::ranges::all_of(purposeIds, isAllowed);
    log.DebugFormat("Returning {0} for {1}", granted, question);
    return ToResponse(granted);
}

// Three sources in order of rank: the service, then the stored answers if they stand in for it,
// then whatever the area lookup holds.
Area DataUsageConsentManager::CurrentArea() {
    DataUsageConsentManager& module = Instance();
    std::optional<Area> area = Service() ? Service()->CurrentArea() : std::nullopt;
    if (!area && module.AnswersFromStore()) area = module.Stored().KnownArea();
    return area.value_or(module.m_areaLookup.CurrentArea());
}

// Without a service this is false; unless the store answers, GetConsent then returns Yes.
bool DataUsageConsentManager::IsConsentRequiredInThisLocationFromCmp() {
    return Service() && Service()->IsConsentRequiredInThisLocation();
}

bool DataUsageConsentManager::ShouldCollectConsentFromCmp() {
    return Service() && Service()->ShouldCollectConsent();
}

std::string DataUsageConsentManager::CountryCode() {
    return Service() ? Service()->CountryCode() : "";
}

std::string DataUsageConsentManager::RegionCode() {
    return Service() ? Service()->RegionCode() : "";
}

// The store stands in only after the service has failed, and gives way as soon as the service is
// ready. m_service is dereferenced once the flag is set, so the flag must not be set without a
// service.
bool DataUsageConsentManager::AnswersFromStore() {
    return m_serviceFailed && !m_service->Ready() && Stored().Exists();
}

bool DataUsageConsentManager::IsConsentRequired() {
    return AnswersFromStore() ? Stored().IsConsentRequired() : IsConsentRequiredInThisLocationFromCmp();
}

// Vendor and purpose must share one basis: a vendor with consent only, asked about a purpose
// listed only under legitimate interests, is refused. Expects m_tcfMap to be set; GetConsent tests
// the map before it asks.
bool DataUsageConsentManager::Allows(int vendorId, int purposeId) const {
    if (m_tcfMap->vendorConsents.contains(vendorId) && m_tcfMap->purposeConsents.contains(purposeId)) {
        Logger().DebugFormat("Vendor {0} has consent for purpose id {1}", vendorId, purposeId);
        return true;
    }
    if (m_tcfMap->vendorLegitimateInterests.contains(vendorId) &&
        m_tcfMap->purposeLegitimateInterests.contains(purposeId)) {
        Logger().DebugFormat("Vendor {0} has legitimate interest for purpose id {1}", vendorId, purposeId);
        return true;
    }
    Logger().WarnFormat("Vendor {0} doesn't have consent or legitimate interest for purpose id {1}", vendorId,
                        purposeId);
    return false;
}

}  // namespace ZandrelGames::DataUsageConsent
