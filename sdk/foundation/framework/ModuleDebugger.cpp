/*
 * Builds a module's panel in the debug console after a delay. Required rows go straight to the
 * console, while optional ones gather in a container that trades places with another holding just
 * the expand button. Rows read through getters that capture this object, so it must outlive them.
 */
#include "sdk/foundation/framework/ModuleDebugger.h"

#include "engine/core/Scheduler.h"

namespace ZandrelGames::Nubrel {

namespace {
constexpr float kBuildDelaySeconds = 5;
}

void ModuleDebuggerBase::Initialize() {
    if (m_initialized) return;
    engine::Scheduler::After(kBuildDelaySeconds, [this] { Build(); }, {.timeBase = engine::TimeBase::Real});
}

// Each call that found the panel unbuilt scheduled a build of its own, and each of those adds its rows.
void ModuleDebuggerBase::Build() {
    // Leaves `m_initialized` false, so a later `Initialize` can schedule another attempt.
    if (!engine::DebugConsole::IsRunning()) return;
    // Must come first: it puts the collapse button at the head of `m_optional`, where
    // `RefreshOptionalContainer` expects it.
    InitializeRequiredParameters();
    InitializeOptionalParameters();
    m_initialized = true;
}

void ModuleDebuggerBase::InitializeRequiredParameters() {
    // May be null, in which case "Enabled" shows false and the "Initialize" button is added.
    const ModuleConfig* config = m_module.FindConfig();
    AddRequiredView<bool>(
        "Enabled", [config] { return config && config->Enabled; }, {}, kFirstPriority);
    AddRequiredView<bool>(
        "Ready", [this] { return m_module.Ready(); }, {}, kFirstPriority + 1);
    AddRequiredView<InitializationResult>(
        "State", [this] { return m_module.State().Value(); }, {}, kFirstPriority + 2);
    AddRequiredView<FailureReason>(
        "FailureReason", [this] { return m_module.FailureReason(); }, {}, kFirstPriority + 3);
    // Offers a manual start only where the configuration doesn't ask for an automatic one.
    if (!config || !config->AutoInitialize) {
        AddRequiredButton(
            "Initialize", [this] { m_module.Initialize(); }, kFirstPriority + 4);
    }
    const auto duration = [this] { return m_module.InitializationDuration(); };
    // Keeps its place at +5 even when there is no button at +4.
    AddRequiredView<double>("InitializationDuration", duration, {}, kFirstPriority + 5);

    AddButton(m_collapsed, "ExpandOptions", [this] { ExpandOptions(); });
    AddOptionalButton("CollapseOptions", [this] { CollapseOptions(); });
    CollapseOptions();
}

void ModuleDebuggerBase::ExpandOptions() {
    engine::DebugConsole::AddContainer(m_optional);
    engine::DebugConsole::RemoveContainer(m_collapsed);
}

void ModuleDebuggerBase::CollapseOptions() {
    engine::DebugConsole::RemoveContainer(m_optional);
    engine::DebugConsole::AddContainer(m_collapsed);
}

void ModuleDebuggerBase::RefreshOptionalContainer() {
    // Keeps the collapse button, which the optional rows' own initializer doesn't add again.
    // Folding before the refill means the new rows are added while the container is off the
    // console.
    m_optional.KeepFirst(1);
    CollapseOptions();
    InitializeOptionalParameters();
}

void ModuleDebuggerBase::AddServiceView(std::string name, const IService& service) {
    // Holds a reference to the service, which must outlive the row. The priority equals that of
    // "InitializationDuration".
    AddRequiredView<bool>(
        std::move(name), [&service] { return service.Ready(); }, {}, kFirstPriority + 5);
}

void ModuleDebuggerBase::AddRequiredButton(std::string name, engine::Action callback, int sortPriority) {
    engine::DebugConsole::Add(engine::DebugRow::Button(m_category, std::move(name), std::move(callback), sortPriority));
}

void ModuleDebuggerBase::AddOptionalButton(std::string name, engine::Action callback, int sortPriority) {
    AddButton(m_optional, std::move(name), std::move(callback), sortPriority);
}

void ModuleDebuggerBase::AddButton(engine::OptionContainer& container, std::string name, engine::Action callback,
                                   int sortPriority) {
    container.Add(engine::DebugRow::Button(m_category, std::move(name), std::move(callback), sortPriority));
}

}  // namespace ZandrelGames::Nubrel
