/*
 * Builds tweens out of a component's getter and setter. Each call hands a pair of them to
 * `TweenProperty`, which binds them to the target and passes them on to `Tweens::To`. The setters'
 * own rules therefore hold at each step of a tween.
 */
#include "engine/ui/UiTweens.h"

#include "engine/ui/Ui.h"

namespace engine {

namespace {

/// The raw pointers are safe: a tween ends with its target.
template <class Target, class T, class Get, class Set>
Tween TweenProperty(Target& target, Get get, Set set, T to, float seconds) {
    // `std::invoke` lets the getter and setter be either member functions or lambdas that take the
    // target.
    return Tweens::To(
        target, [object = &target, get] { return std::invoke(get, *object); },
        [object = &target, set](T value) { std::invoke(set, *object, value); }, to, seconds);
}

Tween MoveAlong(RectTransform& rect, int axis, float to, float seconds) {
    const auto get = [axis](RectTransform& moved) { return moved.AnchoredPosition()[axis]; };
    const auto set = [axis](RectTransform& moved, float value) {
        // The position is read afresh at each step and only one component replaced, so the other
        // axis stays free to move by other means meanwhile.
        Vec2 position = moved.AnchoredPosition();
        position[axis] = value;
        moved.SetAnchoredPosition(position);
    };
    return TweenProperty(rect, get, set, to, seconds);
}

}  // namespace

Tween UiTweens::Fade(CanvasGroup& group, float alpha, float seconds) {
    return TweenProperty(group, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, alpha, seconds);
}

Tween UiTweens::Fade(Graphic& graphic, float alpha, float seconds) {
    return TweenProperty(
        graphic, [](Graphic& faded) { return faded.GetColor().a; }, &Graphic::SetAlpha, alpha, seconds);
}

Tween UiTweens::Tint(Graphic& graphic, Color color, float seconds) {
    return TweenProperty(graphic, &Graphic::GetColor, &Graphic::SetColor, color, seconds);
}

Tween UiTweens::Fill(Image& image, float amount, float seconds) {
    // `SetFillAmount` clamps to the range 0 to 1, so a value beyond it shows as empty or full.
    return TweenProperty(image, &Image::FillAmount, &Image::SetFillAmount, amount, seconds);
}

Tween UiTweens::Slide(Slider& slider, float value, float seconds) {
    return TweenProperty(slider, &Slider::GetValue, &Slider::SetValue, value, seconds);
}

Tween UiTweens::AnchoredMove(RectTransform& rect, Vec2 position, float seconds) {
    return TweenProperty(rect, &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition, position,
                         seconds);
}

Tween UiTweens::AnchoredMoveX(RectTransform& rect, float x, float seconds) {
    return MoveAlong(rect, 0, x, seconds);
}

Tween UiTweens::Resize(RectTransform& rect, Vec2 sizeDelta, float seconds) {
    return TweenProperty(rect, &RectTransform::SizeDelta, &RectTransform::SetSizeDelta, sizeDelta, seconds);
}

}  // namespace engine
