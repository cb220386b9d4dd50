#pragma once

#include "engine/console/DebugConsole.h"
#include "sdk/foundation/framework/lifecycle/Module.h"

#include <limits>

namespace ZandrelGames::Nubrel {

/// What every `ModuleDebugger` does, whatever its classes. Required rows always show; optional ones fold away.
class ModuleDebuggerBase {
public:
    /// The sort priority of the first standard row. There are six.
    static constexpr int kFirstPriority = std::numeric_limits<int>::min();

    virtual ~ModuleDebuggerBase() = default;

    /// Builds the panel five seconds from now, if the debug console is running by then. Nothing once it is built.
    void Initialize();

    void ExpandOptions();
    void CollapseOptions();
    /// Builds the optional rows anew, and folds them away.
    void RefreshOptionalContainer();

protected:
    ModuleDebuggerBase(std::string_view category, ModuleBase& module) : m_category(category), m_module(module) {}

    /// Adds the standard rows. An override calls this first.
    virtual void InitializeRequiredParameters();
    virtual void InitializeOptionalParameters() = 0;

    /// Without a setter the row is read-only.
    template <class T>
    void AddRequiredView(std::string name, std::function<T()> getter, std::function<void(T)> setter = {},
                         int sortPriority = 0) {
        engine::DebugConsole::Add(
            engine::DebugRow::View<T>(m_category, std::move(name), std::move(getter), std::move(setter), sortPriority));
    }

    template <class T>
    void AddOptionalView(std::string name, std::function<T()> getter, std::function<void(T)> setter = {},
                         int sortPriority = 0) {
        m_optional.Add(
            engine::DebugRow::View<T>(m_category, std::move(name), std::move(getter), std::move(setter), sortPriority));
    }

    /// Shows whether one of the module's services is ready, below the standard rows.
    void AddServiceView(std::string name, const IService& service);
    void AddRequiredButton(std::string name, engine::Action callback, int sortPriority = 0);
    void AddOptionalButton(std::string name, engine::Action callback, int sortPriority = 0);
    void AddButton(engine::OptionContainer& container, std::string name, engine::Action callback, int sortPriority = 0);

private:
    void Build();

    std::string m_category;
    ModuleBase& m_module;
    engine::OptionContainer m_optional;
    engine::OptionContainer m_collapsed;
    bool m_initialized = false;
};

/// The base of `TModule`'s panel in the debug console, which shows under the module's class name.
template <class TDebugger, class TModule>
class ModuleDebugger : public ModuleDebuggerBase, public Singleton<TDebugger> {
protected:
    ModuleDebugger() : ModuleDebuggerBase(engine::TypeName<TModule>(), Module()) {}

    static TModule& Module() { return TModule::Instance(); }
    static auto& ModuleConfig() { return TModule::Config(); }
};

}  // namespace ZandrelGames::Nubrel
