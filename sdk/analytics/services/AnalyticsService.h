#pragma once

#include "sdk/analytics/Mirabo.h"

namespace ZandrelGames::MiraboModule {

/// The base of a vendor's service that implements the analytics interface `TInterface`.
template <class TService, class TInterface>
class AnalyticsService : public Service<TService, Mirabo>, public TInterface {
public:
    /// The load-time hook, before the first scene.
    static void Inject() { TService::Instance().RegisterToModule(); }

    void RegisterToModule() final { Mirabo::RegisterService(static_cast<TService&>(*this)); }

protected:
    explicit AnalyticsService(std::string_view loggerName) : Service<TService, Mirabo>(loggerName) {}
};

/// For the log: a heading and a line for each parameter that has a value; empty when none were given.
std::string ParametersToString(const Parameters& parameters);

}  // namespace ZandrelGames::MiraboModule
