/*
 * Registers modifiers with the animation system while they are enabled and runs each one's
 * `Modify` unless its player rests. The player is looked up on enabling.
 */
#include "engine/animation/rig/PoseModifier.h"

#include "engine/animation/AnimationPlayer.h"
#include "engine/animation/AnimationSystem.h"

namespace engine {

void PoseModifier::OnEnable() {
    m_player = GetComponentInParent<AnimationPlayer>();
    PerRun<AnimationSystem>::Get().Add(*this);
}

void PoseModifier::OnDisable() {
    PerRun<AnimationSystem>::Get().Remove(*this);
}

void PoseModifier::Tick() {
    // Without a player it never rests. After a rest, `OnPosingResumed` runs once, just before
    // `Modify`.
    const bool wasResting = std::exchange(m_resting, m_player && !m_player->IsPosing());
    if (m_resting) return;
    if (wasResting) OnPosingResumed();
    Modify();
}

void WeightedObject::Describe(Fields<WeightedObject>& fields) {
    fields.Add("object", &WeightedObject::object);
    fields.Add("weight", &WeightedObject::weight);
}

}  // namespace engine
