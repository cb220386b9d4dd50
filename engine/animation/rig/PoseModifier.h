#pragma once

#include "engine/scene/Component.h"

namespace engine {

class AnimationPlayer;

/// Bends the animated pose each frame. It rests while the nearest player at or above it does not pose, so disabling an
/// animator hands the whole body to its ragdoll.
class PoseModifier : public Component {
public:
    /// The order in which modifiers run; within a stage, the order in which they were enabled.
    enum class Stage { Limbs, Aim, Look, Blend };

protected:
    explicit PoseModifier(Stage stage) : m_stage(stage) {}

    void OnEnable() override;
    void OnDisable() override;

    virtual void Modify() = 0;
    /// The player poses again after a rest.
    virtual void OnPosingResumed() {}

private:
    friend class AnimationSystem;

    void Tick();

    Stage m_stage;
    Ref<AnimationPlayer> m_player;
    bool m_resting = false;
};

/// An object and its share in a constraint.
struct WeightedObject {
    Ref<SceneObject> object;
    float weight = 1;

    static void Describe(Fields<WeightedObject>& fields);
};

}  // namespace engine
