#pragma once

#include "sdk/foundation/framework/Singleton.h"
#include "sdk/foundation/framework/ZGUtility.h"
#include "sdk/foundation/framework/lifecycle/Initializable.h"
#include "sdk/foundation/framework/lifecycle/ModuleConfig.h"

namespace ZandrelGames::Nubrel {

/// What every `Module` does, whatever its classes: it starts only when its configuration allows.
class ModuleBase : public Initializable {
public:
    /// Null when the asset is missing.
    virtual const ModuleConfig* FindConfig() const = 0;

protected:
    using Initializable::Initializable;

    /// Starts the module if its configuration asks for that.
    void AutoInitialize();

private:
    bool CheckPreconditions() override;
};

/// The base of an SDK module: one instance, one configuration asset and one debug panel. docs/sdk.md has an example.
/// `TDebugger` may be incomplete everywhere but in the module's load-time hook.
template <class TModule, class TConfig, class TDebugger>
class Module : public ModuleBase, public Singleton<TModule> {
public:
    /// The defaults when the asset is missing; the module then fails with `InvalidConfig`.
    static TConfig& Config() { return ZGUtility::Config<TConfig>(); }

    const ModuleConfig* FindConfig() const final { return ZGUtility::HasConfig<TConfig>() ? &Config() : nullptr; }

protected:
    explicit Module(std::string_view loggerName) : ModuleBase(loggerName) {}

    void InitializeDebugger() { TDebugger::Instance().Initialize(); }
};

}  // namespace ZandrelGames::Nubrel
