#pragma once

#include "sdk/analytics/MiraboConfig.h"
#include "sdk/analytics/interfaces/IAdjustAnalyticsService.h"
#include "sdk/analytics/interfaces/IEngineAnalyticsService.h"
#include "sdk/analytics/interfaces/IFirebaseAnalyticsService.h"
#include "sdk/foundation/Foundation.h"

#include <string>
#include <vector>

namespace ZandrelGames::MiraboModule {

class MiraboDebugger;

/// The analytics module. It starts its services once consent is settled and hands them out by interface. It is ready
/// when all have reported, whether or not they work.
class Mirabo final : public Module<Mirabo, MiraboConfig, MiraboDebugger> {
public:
    struct NamedService {
        std::string name;
        IAnalyticsService* service;
    };

    Mirabo() : Module("Mirabo") {}

    /// The load-time hook, before the first scene.
    static void Inject();

    template <class TService>
    static void RegisterService(TService& service) {
        Instance().Register(std::string(engine::TypeName<TService>()), service);
    }

    /// The first registered service that is a `TService`, whatever the module's state; null when there is none.
    template <class TService>
    static TService* Service() {
        for (const NamedService& each : Services()) {
            if (auto* match = dynamic_cast<TService*>(each.service)) return match;
        }
        return nullptr;
    }

    template <class TService>
    [[deprecated("Use Mirabo.Service instead")]] static TService* GetService() {
        return Service<TService>();
    }

    /// In the order they registered.
    static const std::vector<NamedService>& Services() { return Instance().m_services; }

private:
    void Register(std::string name, IAnalyticsService& service);
    void OnInitialize(ResultCallback setResult) override;
    void StartServices();
    void OnServiceReported(const std::string& name, InitializationResult result);

    std::vector<NamedService> m_services;
    std::size_t m_reported = 0;
};

}  // namespace ZandrelGames::MiraboModule
