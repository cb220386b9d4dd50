/*
 * Brings a component's hooks into step with its switches, and ties its routines and delayed calls
 * to it. SyncLifecycle compares what should hold now with the flags of what has already run, and
 * calls only the hooks that are due.
 */
#include "engine/scene/Component.h"

#include "engine/core/Log.h"
#include "engine/scene/World.h"

namespace engine {

std::string Component::Path() const {
    return Format("{0} on {1}", m_type->name, m_object->Path());
}

void Component::SetEnabled(bool enabled) {
    // Before waking, the switch is only stored; SyncLifecycle reads it once the object is active.
    if (std::exchange(m_enabled, enabled) != enabled && m_awake) SyncLifecycle();
}

void Component::SyncLifecycle() {
    // Asked afresh at each use, since Awake may itself change the answer.
    const auto isActive = [this] { return m_object->IsActive() && !m_dying; };
    if (isActive() && !std::exchange(m_awake, true)) Call("Awake", &Component::Awake);
    if (!isActive()) StopAllRoutines();

    const bool live = isActive() && m_enabled;
    // The flag changes before the hook runs, so a hook that flips the switch re-enters with the
    // true state and no hook is repeated for the same change.
    if (std::exchange(m_live, live) == live) return;
    if (live) {
        World::Instance().Updates().Join(*this);
        Call("OnEnable", &Component::OnEnable);
    } else {
        World::Instance().Updates().NoteLeaver();
        Call("OnDisable", &Component::OnDisable);
    }
}

void Component::Call(std::string_view hookName, void (Component::*hook)()) {
    ErrorBoundary::Run(hookName, this, [&] { (this->*hook)(); });
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (m_dying) return {};
    if (!m_object->IsActive()) {
        Log::Warning(Format("{0} is inactive and starts no routine", Path()));
        return {};
    }
    return World::Instance().Routines().Start(*this, std::move(routine));
}

void Component::StopAllRoutines() {
    World::Instance().Routines().StopAll(*this);
}

DelayedCall Component::Invoke(float delay, Action action, std::string name) {
    // The owner's id is what CancelInvoke and IsInvoking later search by.
    return Scheduler::After(delay, std::move(action), {.owner = Id(), .name = std::move(name)});
}

DelayedCall Component::InvokeRepeating(float firstDelay, float period, Action action, std::string name) {
    return Scheduler::Repeat(firstDelay, period, std::move(action), {.owner = Id(), .name = std::move(name)});
}

void Component::CancelInvoke(std::string_view name) {
    Scheduler::Cancel(Id(), name);
}

bool Component::IsInvoking(std::string_view name) const {
    return Scheduler::IsPending(Id(), name);
}

}  // namespace engine
