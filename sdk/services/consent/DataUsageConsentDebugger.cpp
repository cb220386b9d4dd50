/*
 * Fills the debug panel with the manager's consent state and with buttons that change the answer
 * or open the service's forms. Most views are given a function to ask, while the rows for single
 * choices hold copies taken once the module is ready. Rows that need a service are left out when
 * none is registered.
 */
#include "sdk/services/consent/DataUsageConsentDebugger.h"

namespace ZandrelGames::DataUsageConsent {

namespace {

using Manager = DataUsageConsentManager;

// Offsets 300 and 400 keep these groups clear of the general rows, which go up to 101.
constexpr int kServicePriority = Nubrel::ModuleDebuggerBase::kFirstPriority + 300;
constexpr int kTcfPriority = Nubrel::ModuleDebuggerBase::kFirstPriority + 400;

// Every id is followed by a semicolon, so {1, 7} gives "1;7;" and an empty set gives an empty
// text.
std::string ListIds(const std::set<int>& ids) {
    std::string text;
    for (const int id : ids) text += Format("{0};", id);
    return text;
}

}  // namespace

void DataUsageConsentDebugger::InitializeRequiredParameters() {
    ModuleDebugger::InitializeRequiredParameters();
    // The service has to be registered by now, as a later registration adds no view here.
    if (Manager::Service()) AddServiceView(Manager::ServiceName(), *Manager::Service());
    AddRequiredView<UserAdTrackingState>("UserAdTracking", &Manager::UserAdTracking, {}, kFirstPriority + 11);
    AddRequiredView<Area>("CurrentArea", &Manager::CurrentArea, {}, kFirstPriority + 12);
    AddRequiredView<bool>("GeoLocationFetchingFailed", &Manager::GeoLocationFetchingFailed, {}, kFirstPriority + 14);
    AddRequiredView<bool>("IsConsentRequiredInThisLocationFromCmp", &Manager::IsConsentRequiredInThisLocationFromCmp,
                          {}, kFirstPriority + 15);
    AddRequiredView<bool>("ShouldCollectConsentFromCmp", &Manager::ShouldCollectConsentFromCmp, {},
                          kFirstPriority + 16);
}

void DataUsageConsentDebugger::InitializeOptionalParameters() {
    for (const UserResponse response : {UserResponse::Yes, UserResponse::No, UserResponse::Unknown}) {
        // `response` is captured by value because the button outlives the loop. The three labels
        // differ only in the answer's name.
        AddOptionalButton(Format("SetUserConsentTo{0}", response), [response] { Manager::SetUserConsent(response); });
    }
    const auto method = [] { return engine::EnumName(ModuleConfig().GeoLocationDetectionMethod); };
    AddOptionalView<std::string>("GeoLocationDetectionMethod", method, {}, kFirstPriority + 100);
    AddOptionalView<bool>(
        "PreATTPopupEnabled", [] { return ModuleConfig().PreATTPopupEnabled; }, {}, kFirstPriority + 101);
    if (!Manager::Service()) return;
    AddServiceRows(*Manager::Service());
    // The choices and the parsed consent string are settled only during initialization, so their
    // rows wait for its result, whichever it is.
    Module().WhenReady([this](InitializationResult) { AddChoiceRows(); });
}

void DataUsageConsentDebugger::AddServiceRows(IDataUsageConsentService& service) {
    AddOptionalView<std::string>("CountryCode", &Manager::CountryCode, {}, kFirstPriority + 17);
    AddOptionalView<std::string>("RegionCode", &Manager::RegionCode, {}, kFirstPriority + 18);
    // The service is held by reference and must live as long as these buttons.
    AddOptionalButton(
        "LogTCFData", [&service] { service.LogTCFData(); }, kServicePriority);
    AddOptionalButton(
        "LogACData", [&service] { service.LogACData(); }, kServicePriority + 1);
    AddOptionalButton("ShowBasicConsentForm", &Manager::ShowBasicConsentForm, kServicePriority + 2);
    AddOptionalButton("ShowAdvancedConsentForm", &Manager::ShowAdvancedConsentForm, kServicePriority + 3);
}

void DataUsageConsentDebugger::AddChoiceRows() {
    for (int priority = kServicePriority; const auto& [templateId, granted] : Manager::ConsentMap()) {
        // `ConsentMap` returns a temporary that ends with the loop, so the view keeps its own copy
        // of the flag.
        AddOptionalView<bool>(
            templateId, [value = granted] { return value; }, {}, priority++);
    }
    // Without a parsed consent string the four id rows are left out, while the template rows above
    // stay.
    if (!Manager::TcfMap()) return;
    const auto addIds = [this](std::string name, const std::set<int>& ids, int priority) {
        AddOptionalView<std::string>(
            std::move(name), [text = ListIds(ids)] { return text; }, {}, priority);
    };
    addIds("VendorConsents", Manager::TcfMap()->vendorConsents, kTcfPriority);
    addIds("VendorLegitimateInterests", Manager::TcfMap()->vendorLegitimateInterests, kTcfPriority + 1);
    addIds("PurposeConsents", Manager::TcfMap()->purposeConsents, kTcfPriority + 2);
    addIds("PurposeLegitimateInterests", Manager::TcfMap()->purposeLegitimateInterests, kTcfPriority + 3);
}

}  // namespace ZandrelGames::DataUsageConsent
