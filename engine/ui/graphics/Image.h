#pragma once

#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/graphics/Sprite.h"

namespace engine {

/// The way in which an image grows with its fill amount. The turning ones start at the top.
enum class FillDirection { Right, Left, Up, Down, Clockwise, CounterClockwise };

/// A sprite, or a plain colour without one. A sliced sprite stretches over the rectangle; any other keeps its
/// proportions unless "stretch" is set.
class Image : public Graphic {
public:
    static void Describe(Fields<Image>& fields);

    const Asset<Sprite>& GetSprite() const { return m_sprite; }
    void SetSprite(Asset<Sprite> sprite) { m_sprite = std::move(sprite); }
    /// How much of it shows, from 0 to 1.
    float FillAmount() const { return m_fillAmount; }
    void SetFillAmount(float amount) { m_fillAmount = Clamp01(amount); }

    void Draw(Painter& painter, Rect rect) const override;

private:
    void DrawSliced(Painter& painter, Rect rect) const;
    void DrawWhole(Painter& painter, Rect rect) const;

    Asset<Sprite> m_sprite;
    float m_fillAmount = 1;
    FillDirection m_fillDirection = FillDirection::Right;
    float m_borderScale = 1;
    bool m_stretches = false;
};

}  // namespace engine
