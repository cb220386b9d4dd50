#include "sdk/analytics/Mirabo.h"

#include "sdk/analytics/MiraboDebugger.h"
#include "sdk/services/consent/DataUsageConsentManager.h"

namespace ZandrelGames::MiraboModule {

void Mirabo::Inject() {
    Instance().InitializeDebugger();
    Instance().AutoInitialize();
}

void Mirabo::Register(std::string name, IAnalyticsService& service) {
    if (std::ranges::count(m_services, &service, &NamedService::service) > 0) {
        Logger().Warn(name + " is already added to Mirabo");
        return;
    }
    Logger().Debug(name + " is registered to Mirabo");
    m_services.push_back({std::move(name), &service});
}

void Mirabo::OnInitialize(ResultCallback) {
    ContinueAfter(DataUsageConsent::DataUsageConsentManager::Instance(), "Mirabo", [this] { StartServices(); });
}

void Mirabo::StartServices() {
    if (m_services.empty()) {
        Logger().Error("There is no service registered!");
        Fail(FailureReason::NoService);
        return;
    }
    for (const NamedService& each : m_services) {
        Logger().Info("Initializing " + each.name);
        each.service->Initialize();
        each.service->WhenReady(
            [this, name = each.name](InitializationResult result) { OnServiceReported(name, result); });
    }
}

void Mirabo::OnServiceReported(const std::string& name, InitializationResult result) {
    ++m_reported;
    Logger().InfoFormat("Service {0} / {1}: \"{2}\" initialization result: {3}", m_reported, m_services.size(), name,
                        result);
    if (m_reported >= m_services.size()) SetState(InitializationResult::Initialized);
}

}  // namespace ZandrelGames::MiraboModule
