#pragma once

#include "engine/core/Ref.h"

#include <vector>

namespace engine {

class AnimationPlayer;
class PoseModifier;

/// Runs the enabled players and then the enabled modifiers, each in its phase of the frame.
class AnimationSystem {
public:
    AnimationSystem();

    void Add(AnimationPlayer& player);
    void Add(PoseModifier& modifier);
    void Remove(AnimationPlayer& player);
    void Remove(PoseModifier& modifier);

private:
    template <class T>
    static void TickAll(const std::vector<Ref<T>>& components);

    std::vector<Ref<AnimationPlayer>> m_players;
    /// By stage.
    std::vector<Ref<PoseModifier>> m_modifiers;
};

}  // namespace engine
