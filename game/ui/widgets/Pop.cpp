/*
 * Shows objects with a short growth and hides them again, even halfway through it.
 */
#include "game/ui/widgets/Pop.h"

#include "engine/tween/Tweens.h"

namespace Views {

engine::Tween PopIn(SceneObject& object, float seconds) {
    object.SetActive(true);
    object.SetLocalScale(engine::kZero);
    return engine::Tweens::Scale(object, engine::kOne, seconds)
        .SetEase(engine::Ease::OutBack)
        .Unscaled()
        .OnKill([popping = Ref(object)] { popping->SetLocalScale(engine::kOne); });
}

void HideUntilPop(SceneObject& object) {
    // Killing comes before hiding, so no growth goes on unseen and a pop's `OnKill` restores full
    // size.
    engine::Tweens::Kill(object);
    object.SetActive(false);
}

}  // namespace Views
