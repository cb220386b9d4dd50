/*
 * Sets the content's scale to one end and tweens it to the other, with `open` choosing the
 * direction and the caller's callback coming last.
 */
#include "game/ui/framework/ScaleAnimation.h"

#include "engine/tween/Tweens.h"

namespace Vessmer::Animations {

void ScaleAnimation::Describe(engine::Fields<ScaleAnimation>& fields) {
    fields.Add("open", &ScaleAnimation::open);
    fields.Add("useTimeScale", &ScaleAnimation::useTimeScale);
    fields.Add("duration", &ScaleAnimation::duration);
    fields.Add("easeMode", &ScaleAnimation::easeMode);
}

void ScaleAnimation::Play(SceneObject& contentRoot, Action onComplete) const {
    if (open) contentRoot.SetActive(true);
    contentRoot.SetLocalScale(open ? engine::kZero : engine::kOne);
    engine::Tweens::Scale(contentRoot, open ? engine::kOne : engine::kZero, duration)
        .SetEase(easeMode)
        .Unscaled(!useTimeScale)
        .OnComplete([content = Ref(contentRoot), hide = !open, onComplete = std::move(onComplete)] {
            // Hiding comes before the callback, so that a caller who shows the content again from
            // there is not undone.
            if (hide) content->SetActive(false);
            if (onComplete) onComplete();
        });
}

}  // namespace Vessmer::Animations
