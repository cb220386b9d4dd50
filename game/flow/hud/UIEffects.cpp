/*
 * Shows a shine made from a template, with a turn and a change of scale running on it side by
 * side; the end of the scaling destroys it.
 */
#include "game/flow/hud/UIEffects.h"

#include "engine/ui/Ui.h"

namespace game {
namespace {

constexpr float kMaxStartAngle = 180;
constexpr float kTurningShare = 0.9f;

}  // namespace

void UIEffects::Describe(engine::Fields<UIEffects>& fields) {
    fields.Add("ShineTemplate", &UIEffects::ShineTemplate);
}

void UIEffects::Shine(Vec3 position, float size, float duration, float rotate, Color color) {
    SceneObject& shine = engine::Instantiate(ShineTemplate, Object());
    shine.SetActive(true);
    engine::RectTransform::Of(shine).SetSizeDelta(Vec2(size));
    if (color != engine::kClear) shine.GetComponent<engine::Image>()->SetColor(color);

    const float angle = Random::Range(0.0f, kMaxStartAngle);
    shine.SetPose(position, engine::Euler(0, 0, angle));
    // Starts at nothing, so that the first half of the sequence has something to grow from.
    shine.SetLocalScale(engine::kZero);
    // The turn ends ahead of the scaling: with a duration of 2, the shine is largest at 1, stops
    // turning at 1.8 and is gone at 2.
    engine::Tweens::Rotate(shine, {0, 0, angle + rotate}, kTurningShare * duration);
    engine::Sequence(shine)
        .Append(engine::Tweens::Scale(shine, engine::kOne, duration / 2))
        .Append(engine::Tweens::Scale(shine, engine::kZero, duration / 2))
        .OnComplete([spent = Ref(shine)] { engine::Destroy(spent); });
}

}  // namespace game
