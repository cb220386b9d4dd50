#pragma once

#include "engine/Engine.h"

namespace engine {
class Animator;
class ImpulseSource;
class ParticleSystem;
}  // namespace engine

namespace app {

/// Stages the sample scene "Range": at the end of his walk a soldier aims, and is then blown up in slow motion.
class RangeDirector : public engine::Component {
public:
    static void Describe(engine::Fields<RangeDirector>& fields);

    /// For the walk's last waypoint to call.
    void TakeAim() { StartRoutine(Perform()); }

private:
    engine::Routine Perform();
    void Blast();

    Ref<engine::Animator> m_soldier;
    Ref<SceneObject> m_aimCamera;
    Ref<SceneObject> m_blastCamera;
    Ref<engine::ImpulseSource> m_charge;
    Ref<engine::ParticleSystem> m_blast;
};

}  // namespace app
