#pragma once

#include "engine/Engine.h"

namespace engine {
class Image;
}

namespace game {

/// The crosshair of the aim: a centre mark in a frame of four corners, coloured by what is aimed at.
class AimReticle : public engine::Component {
public:
    enum class CrossFocusState { Enemy, Explosion, Trap, MoneyChest, Ally };

    static constexpr Color kTargetColor{0, 1, 0};
    static constexpr Color kExplosiveColor = Color::Hex(0xFFEB04);

    CrossFocusState crossHairFocus = CrossFocusState::Enemy;
    Ref<engine::Image> BLeft;
    Ref<engine::Image> BRight;
    Ref<engine::Image> TLeft;
    Ref<engine::Image> TRight;
    Ref<engine::Image> AimTargetReticle;
    bool showCrosshairRectangle = true;

    static void Describe(engine::Fields<AimReticle>& fields);

    /// Colours the frame, or without one the centre: by `crossHairFocus` when `type` is set, else white.
    void CrossHairControl(bool type);
    void ShowCrosshairRectangle(bool value) { showCrosshairRectangle = value; }

private:
    Color FocusColor() const;
};

}  // namespace game
