#pragma once

#include "engine/Engine.h"
#include "sdk/foundation/framework/SingletonBehaviour.h"

namespace engine {
class Animator;
}

namespace game {

/// The launcher model's own rig: its idle pose, the rocket that sits in it, and its share in the readiness to shoot.
class ArrowRigController : public ZandrelGames::Nubrel::SingletonBehaviour<ArrowRigController> {
public:
    /// What to move from, where to, its velocity and the smoothing time.
    using BowChinDraw = Event<Ref<SceneObject>, Vec3, Vec3, float>;

    Ref<engine::Animator> BowAnimation;
    /// The rocket in the launcher, and its scale at rest.
    Ref<SceneObject> Arrow;
    Vec3 _arrowScale = engine::kOne;
    bool chinDone = false;

    static void Describe(engine::Fields<ArrowRigController>& fields);

    void BowReset();

    // Animation events.
    void ArrowResetTransform();
    void ShotAnimIsDone();
    void ShotIsNotReady();

    /// Drawing the rocket back to the chin: `FakeUpdate` raises `ChinDraw`, for which `ChinDrawEvent` is the handler.
    static BowChinDraw& ChinDraw();
    engine::Routine FakeUpdate();
    void ChinDrawEvent(Ref<SceneObject> currenttarget, Vec3 targetTransform, Vec3 velocity, float smoothTime);

private:
    engine::Routine ArrowDrawVibration();
    bool IsDrawOver() const;
};

}  // namespace game
