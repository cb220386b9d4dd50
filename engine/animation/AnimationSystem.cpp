/*
 * Ticks the enabled players in the Animation phase and the pose modifiers in the Constraints
 * phase. Components add and remove themselves, and the lists hold Refs, so TickAll checks each one
 * again before use.
 */
#include "engine/animation/AnimationSystem.h"

#include "engine/animation/AnimationPlayer.h"
#include "engine/animation/rig/PoseModifier.h"
#include "engine/scene/FrameLoop.h"

#include <algorithm>

namespace engine {

template <class T>
void AnimationSystem::TickAll(const std::vector<Ref<T>>& components) {
    // Over a copy, since an event may enable or disable others.
    for (const Ref<T> ref : std::vector(components)) {
        T* component = ref.Get();
        // An earlier tick in this pass may have destroyed or disabled a component that the copy
        // still lists.
        if (!component || !component->IsActiveAndEnabled()) continue;
        ErrorBoundary::Run("animation", component, [component] { component->Tick(); });
    }
}

AnimationSystem::AnimationSystem() {
    FrameLoop::At(Phase::Animation).Add([this] { TickAll(m_players); });
    FrameLoop::At(Phase::Constraints).Add([this] { TickAll(m_modifiers); });
}

void AnimationSystem::Add(AnimationPlayer& player) {
    m_players.emplace_back(player);
}

void AnimationSystem::Add(PoseModifier& modifier) {
    const auto stageOf = [](Ref<PoseModifier> other) { return other->m_stage; };
    // Keeps the list sorted by stage, with equals in order of arrival: a new 1 in 0, 1, 1, 2 goes
    // before the 2. The stage is read only here, so it must be set before adding.
    m_modifiers.insert(std::ranges::upper_bound(m_modifiers, modifier.m_stage, {}, stageOf), modifier);
}

void AnimationSystem::Remove(AnimationPlayer& player) {
    std::erase(m_players, Ref(player));
}

void AnimationSystem::Remove(PoseModifier& modifier) {
    std::erase(m_modifiers, Ref(modifier));
}

}  // namespace engine
