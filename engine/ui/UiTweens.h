#pragma once

#include "engine/core/Color.h"
#include "engine/tween/Tweens.h"

namespace engine {

class CanvasGroup;
class Graphic;
class Image;
class RectTransform;
class Slider;

/// Tweens of UI properties; each one's target is the component. Scale, turn and move an element with `Tweens`.
class UiTweens {
public:
    static Tween Fade(CanvasGroup& group, float alpha, float seconds);
    static Tween Fade(Graphic& graphic, float alpha, float seconds);
    static Tween Tint(Graphic& graphic, Color color, float seconds);
    static Tween Fill(Image& image, float amount, float seconds);
    static Tween Slide(Slider& slider, float value, float seconds);
    static Tween AnchoredMove(RectTransform& rect, Vec2 position, float seconds);
    static Tween AnchoredMoveX(RectTransform& rect, float x, float seconds);
    static Tween Resize(RectTransform& rect, Vec2 sizeDelta, float seconds);
};

}  // namespace engine
