/*
 * Times 12 soldiers, every second one playing "StandFire", first in the animation and constraint
 * phases alone and then over whole frames.
 */
#include "engine/animation/Animator.h"
#include "engine/assets/Template.h"
#include "engine/scene/FrameLoop.h"
#include "tools/bench/Benchmarks.h"

namespace bench {

void CharacterAnimation() {
    using namespace engine;
    const BareEngine engine;
    for (int i = 0; i < 12; ++i) {
        SceneObject& soldier = Instantiate(Template::Load("Templates/Characters/Rifleman"), {2 * i, 0, 0}, kIdentity);
        if (i % 2 == 0) soldier.GetComponent<Animator>()->Play("StandFire");
    }
    // One whole frame runs untimed, so the phases raised by hand below do not include the
    // soldiers' first frame.
    FrameLoop::RunFrame();
    Measure("Animating and solving 12 soldiers", 2000, [] {
        FrameLoop::At(Phase::Animation).Raise();
        FrameLoop::At(Phase::Constraints).Raise();
    });
    Measure("A frame of 12 soldiers, with their colliders", 2000, FrameLoop::RunFrame);
}

}  // namespace bench
