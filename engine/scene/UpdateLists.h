#pragma once

#include "engine/scene/Component.h"

#include <array>
#include <vector>

namespace engine {

/// Who is to be started and who is called every frame or physics step, in the order they joined.
class UpdateLists {
public:
    /// For a component that has just been enabled.
    void Join(Component& component);
    /// For one that has just been disabled; it leaves the lists at the next `Compact`.
    void NoteLeaver() { m_needsCompacting = true; }

    void RunStarts();
    void RunFixedUpdates() { Run(Component::kFixedTick, "FixedUpdate", &Component::FixedUpdate); }
    void RunUpdates() { Run(Component::kUpdateTick, "Update", &Component::Update); }
    void RunLateUpdates() { Run(Component::kLateTick, "LateUpdate", &Component::LateUpdate); }

    /// Must run before the memory of destroyed components is released.
    void Compact();

private:
    void Run(Component::Tick tick, std::string_view hookName, void (Component::*hook)());

    std::vector<Ref<Component>> m_toStart;
    std::array<std::vector<Component*>, Component::kTickCount> m_ticking;
    bool m_needsCompacting = false;
};

}  // namespace engine
