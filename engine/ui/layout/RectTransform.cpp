/*
 * Derives an element's rectangle and position from its parent's rectangle. The parent's is shrunk
 * by the safe area and the margin, the anchors pick a span of what is left, and the size delta is
 * added to that span. `m_placement` holds the offset from the anchors with the local position it
 * last produced, which shows whether something else has moved the object since. Rectangles are not
 * stored: `LocalRectOf` works them out anew up the parent chain.
 */
#include "engine/ui/layout/RectTransform.h"

#include "engine/core/Screen.h"
#include "engine/ui/layout/Canvas.h"
#include "engine/ui/layout/Elements.h"

namespace engine {

namespace {

const Canvas* ScreenCanvasOn(const SceneObject& object) {
    const auto* canvas = FindExactly<Canvas>(object);
    return canvas && canvas->IsOnScreen() ? canvas : nullptr;
}

Insets UnsafeEdges(const Canvas& canvas) {
    // Dividing by the scale factor turns pixels into canvas units: 80 pixels at a factor of 2 are
    // 40 units.
    const Vec2 low = Screen::FreeArea().Min() / canvas.ScaleFactor();
    const Vec2 high = (Screen::Size() - Screen::FreeArea().Max()) / canvas.ScaleFactor();
    return {low.x, high.y, high.x, low.y};
}

}  // namespace

template <>
struct Codec<RectTransform::Placement> {
    static void Load(RectTransform::Placement& target, const Value& value, const LoadContext& context) {
        // Only the offset is loaded and saved. While `applied` is empty, `AnchoredPositionIn` adds
        // the object's own local position to it.
        LoadValue(target.anchored, value, context);
    }
    static Value Save(const RectTransform::Placement& source) { return ToValue(source.anchored); }
};

void RectTransform::Describe(Fields<RectTransform>& fields) {
    fields.Add("anchor", &RectTransform::m_anchors);
    fields.Add("at", &RectTransform::m_placement);
    fields.Add("size", &RectTransform::m_sizeDelta);
    fields.Add("pivot", &RectTransform::m_pivot);
    fields.Add("margin", &RectTransform::m_margin);
    fields.Add("safeArea", &RectTransform::m_keepsToSafeArea);
}

RectTransform& RectTransform::Of(SceneObject& object) {
    if (auto* existing = FindExactly<RectTransform>(object)) return *existing;
    return object.AddComponent<RectTransform>([](RectTransform& rect) { rect.m_anchors = Anchors::Fill(); });
}

Rect RectTransform::LocalRectOf(const SceneObject& object) {
    // The recursion ends at a screen canvas, or at a root, whose parent rectangle counts as empty.
    if (const Canvas* canvas = ScreenCanvasOn(object)) return canvas->ScreenArea();
    const Rect parent = object.Parent() ? LocalRectOf(*object.Parent()) : Rect();
    const auto* own = FindExactly<RectTransform>(object);
    return own ? own->RectIn(parent) : parent;
}

Rect RectTransform::ScreenRectOf(const SceneObject& object) {
    return LocalToScreen(object, LocalRectOf(object));
}

Vec2 RectTransform::AnchoredPosition() const {
    return AnchoredPositionIn(ParentRect());
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
    Apply(position, ParentRect());
}

void RectTransform::SetAnchors(Anchors anchors) {
    // Read before the anchors change, since the offset of an object moved from outside is measured
    // from the old ones. The offset is kept, so the object itself may move.
    const Vec2 position = AnchoredPosition();
    m_anchors = anchors;
    SetAnchoredPosition(position);
}

void RectTransform::SetExtent(Orientation orientation, float extent) {
    const int axis = AxisOf(orientation);
    // `RectIn` adds the span back: for an extent of 150 over a span of 200 the delta is -50. The
    // position is untouched, so the element grows around its pivot.
    m_sizeDelta[axis] = extent - AnchorSpan(ParentRect()).Size()[axis];
}

void RectTransform::RebuildLayout() {
    // A screen canvas takes its rectangle from `ScreenArea`, not from a parent, so it is not
    // placed.
    if (!ScreenCanvasOn(Object())) PlaceIn(ParentRect());
    LayOutTree(Object(), Include::Inactive);
}

Rect RectTransform::RectIn(Rect parent) const {
    // A delta below minus the span gives size 0, not a rectangle turned inside out.
    const Vec2 size = glm::max(AnchorSpan(parent).Size() + m_sizeDelta, 0.0f);
    // The origin is the pivot: a width of 100 with pivot 0.25 runs from -25 to 75.
    return Rect::FromCorners(-size * m_pivot, size * (1.0f - m_pivot));
}

void RectTransform::PlaceIn(Rect parent) {
    Apply(AnchoredPositionIn(parent), parent);
}

void RectTransform::Awake() {
    // Skipped if a layout pass has already placed the element.
    if (!m_placement.applied) RebuildLayout();
}

Rect RectTransform::ParentRect() const {
    return Object().Parent() ? LocalRectOf(*Object().Parent()) : Rect();
}

Rect RectTransform::AnchorSpan(Rect parent) const {
    if (m_keepsToSafeArea) {
        // The safe area comes off first, so the margin is measured from its edge. Without a canvas
        // above, the setting has no effect.
        if (const Ref<Canvas> canvas = GetComponentInParent<Canvas>()) parent = UnsafeEdges(*canvas).Shrink(parent);
    }
    const Rect room = m_margin.Shrink(parent);
    return Rect::FromCorners(room.Min() + room.Size() * m_anchors.min, room.Min() + room.Size() * m_anchors.max);
}

Vec2 RectTransform::AnchorPoint(Rect parent) const {
    const Rect span = AnchorSpan(parent);
    // The pivot matters only where the anchors stretch; where they coincide, the span has no size.
    return span.Min() + span.Size() * m_pivot;
}

Vec2 RectTransform::AnchoredPositionIn(Rect parent) const {
    const Vec2 local(Object().LocalPosition());
    if (!m_placement.applied) return m_placement.anchored + local;
    // With the anchor point at 100 and an offset of 10, `applied` is 110. If the object is then
    // found at 130, the offset becomes 30, and a later change of the parent starts from there.
    return local == *m_placement.applied ? m_placement.anchored : local - AnchorPoint(parent);
}

void RectTransform::Apply(Vec2 anchored, Rect parent) {
    const Vec3 local(AnchorPoint(parent) + anchored, Object().LocalPosition().z);
    // Recorded even when the object need not move, so that the next comparison finds exactly the
    // position set here.
    m_placement = {anchored, Vec2(local)};
    if (local != Object().LocalPosition()) Object().SetLocalPosition(local);
}

}  // namespace engine
