// Small behaviours that templates carry and that no code calls.
#pragma once

#include "engine/Engine.h"
#include "engine/animation/StateBehaviour.h"

namespace game {

/// On an animator's state: sets the root motion, and draws another variant of a blend tree at the end of each loop.
class AnimationStateBehaviour : public engine::StateBehaviour {
public:
    bool isRootDriven = false;
    bool isBlendTree = false;
    /// How many variants there are, and the float that picks one.
    int _stateCount = 0;
    std::string stateFloatString;

    static void Describe(engine::Fields<AnimationStateBehaviour>& fields);

    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state) override;
    void OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& state) override;

private:
    int m_stateAnim = 0;
};

/// Lets an effect play on only if it lies on something. A pooled copy looks again on each use.
class ParticleDestroyBehaviour : public engine::Component {
    void OnEnable() override;
    void OnDisable() override;

    void StayOrFade();
};

/// Starts a figure in a state of its animator.
class AllyAnimation : public engine::Component {
public:
    std::string AnimName;

    static void Describe(engine::Fields<AllyAnimation>& fields);

private:
    void Start() override;
};

/// Sets when its renderer's materials are drawn, for all who share them.
class SetRenderQueue : public engine::Component {
public:
    /// For the first material, if `queues` is empty.
    int queue = 1;
    /// One for each material.
    std::vector<int> queues;

    static void Describe(engine::Fields<SetRenderQueue>& fields);

private:
    void Start() override;
};

}  // namespace game
