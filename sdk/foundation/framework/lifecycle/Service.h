#pragma once

#include "sdk/foundation/framework/Singleton.h"
#include "sdk/foundation/framework/lifecycle/Initializable.h"

namespace ZandrelGames::Nubrel {

/// What every `Service` does, whatever its classes: it can give up on a vendor that does not answer.
class ServiceBase : public Initializable {
public:
    /// Hands the service to its module. The service's load-time hook calls this.
    virtual void RegisterToModule() = 0;

protected:
    using Initializable::Initializable;

    /// When the named time-out expires, the reason becomes `Timeout` and, if asked for, the start fails.
    void StartTimeout(std::string_view context, bool abortInitializationOnTimeout = true);
    /// To be called when the vendor answers, before the result is reported.
    void StopTimeout(std::string_view context);

private:
    void OnTimeout();

    bool m_abortInitializationOnTimeout = true;
};

/// The base of a vendor's service that plugs into `TModule`, which decides when to start it.
template <class TService, class TModule>
class Service : public ServiceBase, public Singleton<TService> {
public:
    static TModule& Module() { return TModule::Instance(); }
    static auto& ModuleConfig() { return TModule::Config(); }

protected:
    explicit Service(std::string_view loggerName) : ServiceBase(loggerName) {}
};

}  // namespace ZandrelGames::Nubrel
