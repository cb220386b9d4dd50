#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/layout/Anchors.h"

namespace engine {

/// An element's rectangle, anchored in its parent's; authored as "Rect". An object without one covers its parent.
///
/// The object stands at the rectangle's pivot, and may be moved, turned and scaled like any other. Under a screen
/// canvas its world position is in screen pixels and its local position in canvas units.
class RectTransform : public Component {
public:
    static void Describe(Fields<RectTransform>& fields);

    /// The object's own; one that has none is given one that covers its parent.
    static RectTransform& Of(SceneObject& object);
    /// The rectangle of any object under a canvas, in its own space.
    static Rect LocalRectOf(const SceneObject& object);
    /// The screen pixels that an object under a screen canvas spans.
    static Rect ScreenRectOf(const SceneObject& object);

    /// The pivot's offset from the anchors.
    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);
    /// How much larger it is than the span of its anchors: its size, unless it stretches.
    Vec2 SizeDelta() const { return m_sizeDelta; }
    void SetSizeDelta(Vec2 sizeDelta) { m_sizeDelta = sizeDelta; }
    Anchors GetAnchors() const { return m_anchors; }
    void SetAnchors(Anchors anchors);
    Vec2 Pivot() const { return m_pivot; }

    Rect LocalRect() const { return LocalRectOf(Object()); }
    Vec2 Size() const { return LocalRect().Size(); }
    /// Sets the size along one axis, whatever the anchors.
    void SetExtent(Orientation orientation, float extent);

    /// Lays out this element and all below it now, which otherwise happens once a frame.
    void RebuildLayout();

    /// The rectangle that it has in a parent of that rectangle.
    Rect RectIn(Rect parent) const;
    /// Moves the object to where it belongs in a parent of that rectangle.
    void PlaceIn(Rect parent);

protected:
    void Awake() override;

private:
    /// The anchored position, and the local position that it last gave: any other was set from outside, and holds.
    struct Placement {
        Vec2 anchored{0};
        std::optional<Vec2> applied;
    };
    friend struct Codec<Placement>;

    Rect ParentRect() const;
    Rect AnchorSpan(Rect parent) const;
    Vec2 AnchorPoint(Rect parent) const;
    Vec2 AnchoredPositionIn(Rect parent) const;
    void Apply(Vec2 anchored, Rect parent);

    Anchors m_anchors;
    Placement m_placement;
    Vec2 m_sizeDelta{0};
    Vec2 m_pivot{0.5f};
    Insets m_margin;
    bool m_keepsToSafeArea = false;
};

}  // namespace engine
