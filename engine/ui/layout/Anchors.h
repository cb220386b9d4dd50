#pragma once

#include "engine/assets/Codec.h"
#include "engine/core/Geometry.h"

namespace engine {

/// The nine places of a rectangle.
enum class Alignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

/// That place as shares of the width and height, from the lower left.
Vec2 ShareOf(Alignment alignment);

enum class Orientation { Horizontal, Vertical };

/// The index of the vector component that runs that way.
inline int AxisOf(Orientation orientation) {
    return orientation == Orientation::Horizontal ? 0 : 1;
}

/// The part of its parent that an element holds on to, as shares from the lower left. Authored as an `Alignment`, as
/// "Fill", "FillTop", "FillMiddle", "FillBottom", "FillLeft", "FillCenter" or "FillRight", as a point [x, y] or as
/// [minX, minY, maxX, maxY].
struct Anchors {
    Vec2 min{0.5f};
    Vec2 max{0.5f};

    static Anchors Fill() { return {Vec2(0), Vec2(1)}; }
};

/// Space inside the edges of a rectangle. Authored as one number, [horizontal, vertical] or [left, top, right, bottom].
struct Insets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    Vec2 Total() const { return {left + right, top + bottom}; }
    Rect Shrink(Rect rect) const {
        return Rect::FromCorners(rect.Min() + Vec2(left, bottom), rect.Max() - Vec2(right, top));
    }
};

template <>
struct Codec<Anchors> {
    static void Load(Anchors& target, const Value& value, const LoadContext& context);
};

template <>
struct Codec<Insets> {
    static void Load(Insets& target, const Value& value, const LoadContext& context);
};

}  // namespace engine
