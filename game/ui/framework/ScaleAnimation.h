#pragma once

#include "engine/Engine.h"
#include "engine/core/Ease.h"

namespace Vessmer::Animations {

/// How a view's content comes or goes.
class IAnimation : public engine::DataAsset {
public:
    virtual void Play(SceneObject& contentRoot, Action onComplete) const = 0;
};

/// Grows the content from nothing, or shrinks it away and hides it.
class ScaleAnimation : public IAnimation {
public:
    bool open = false;
    bool useTimeScale = false;
    float duration = 0.12f;
    engine::Ease easeMode = engine::Ease::OutBack;

    ScaleAnimation() = default;
    explicit ScaleAnimation(bool opening) : open(opening) {}

    static void Describe(engine::Fields<ScaleAnimation>& fields);

    void Play(SceneObject& contentRoot, Action onComplete) const override;
};

}  // namespace Vessmer::Animations
