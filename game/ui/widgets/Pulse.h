#pragma once

#include "engine/tween/Tweens.h"

namespace Views {

/// How long a pulse takes each way.
inline constexpr float kPulseSeconds = 0.5f;

/// Makes a tween swing back and forth, in real time, until it is killed.
inline engine::Tween Pulsing(const engine::Tween& tween) {
    return tween.SetEase(engine::Ease::InOutSine).SetLoops(engine::Tween::kForever, engine::LoopType::Yoyo).Unscaled();
}

inline void Pulse(engine::SceneObject& object, float scale) {
    Pulsing(engine::Tweens::Scale(object, engine::Vec3(scale), kPulseSeconds));
}

/// Ends all of the object's tweens, and leaves it at full size.
inline void StopPulse(engine::SceneObject& object) {
    engine::Tweens::Kill(object);
    object.SetLocalScale(engine::kOne);
}

}  // namespace Views
