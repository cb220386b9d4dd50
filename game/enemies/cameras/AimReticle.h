#pragma once

#include "engine/Engine.h"

#include <array>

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

    /// Spreads the frame's corners outwards by that much; they draw back in by themselves once the aim is still.
    void Widen(float radius) { m_CurrentRadius = std::min(m_CurrentRadius + radius, kWidestSpread); }

private:
    static constexpr float kWidestSpread = 60;

    void Awake() override;
    void OnEnable() override { m_CurrentRadius = 0; }
    void Update() override;

    Color FocusColor() const;
    std::array<Ref<engine::Image>, 4> Corners() const { return {BLeft, BRight, TLeft, TRight}; }

    /// How far the corners stand out beyond their place in the layout.
    float m_CurrentRadius = 0;
    /// The corners where the layout puts them, with the frame drawn in.
    std::array<Vec2, 4> m_restingCorners{};
};

}  // namespace game
