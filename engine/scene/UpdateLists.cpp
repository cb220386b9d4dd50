/*
 * Calls the per-tick hooks of components from one list per tick, after running the starts that are
 * due. Components join at any time but leave only in Compact, so positions hold while Run walks a
 * list.
 */
#include "engine/scene/UpdateLists.h"

namespace engine {

void UpdateLists::Join(Component& component) {
    if (!component.m_started) {
        m_toStart.emplace_back(component);
        return;
    }
    for (int tick = 0; tick < Component::kTickCount; ++tick) {
        // Skips ticks already listed or idle: with listed bits 001 and idle bits 100, only tick 1
        // is joined.
        if ((component.m_listedTicks | component.m_idleTicks) >> tick & 1) continue;
        component.m_listedTicks |= 1 << tick;
        m_ticking[tick].push_back(&component);
    }
}

void UpdateLists::RunStarts() {
    // A Start may queue further components; they land in the emptied list and get their turn in
    // the next round.
    while (!m_toStart.empty()) {
        for (const Ref<Component> component : std::exchange(m_toStart, {})) {
            // Liveness is tested before m_started is set, so a component skipped for not being
            // live can be queued again later. A duplicate entry finds the flag set.
            if (!component || !component->m_live || std::exchange(component->m_started, true)) continue;
            Join(*component);
            component->Call("Start", &Component::Start);
        }
    }
}

void UpdateLists::Run(Component::Tick tick, std::string_view hookName, void (Component::*hook)()) {
    RunStarts();
    const std::vector<Component*>& list = m_ticking[tick];
    // The count is fixed beforehand, so components added by a hook wait for the next Run.
    for (std::size_t i = 0, count = list.size(); i < count; ++i) {  // by index, as a hook may add to the list
        Component& component = *list[i];
        if (!component.m_live) continue;
        ErrorBoundary::Run(hookName, &component, [&] { (component.*hook)(); });
        if (component.m_idleTicks >> tick & 1) m_needsCompacting = true;
    }
}

void UpdateLists::Compact() {
    if (!std::exchange(m_needsCompacting, false)) return;
    for (int tick = 0; tick < Component::kTickCount; ++tick) {
        std::erase_if(m_ticking[tick], [bit = 1 << tick](Component* component) {
            const bool leaves = !component->m_live || (component->m_idleTicks & bit) != 0;
            // Clearing the bit lets Join list the component again.
            if (leaves) component->m_listedTicks &= ~bit;
            return leaves;
        });
    }
}

}  // namespace engine
