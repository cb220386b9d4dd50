/*
 * Walks the objects under a canvas in two ways: one reports each element with the state it
 * inherits, the other puts objects where their rectangles belong. Both hand a rectangle down from
 * parent to child and stop at a nested canvas. The visiting walk copies the parent's `Element` for
 * each child, so siblings do not affect one another. The layout walk goes down first and runs the
 * layout controllers on the way back up.
 */
#include "engine/ui/layout/Elements.h"

#include "engine/ui/UiSystem.h"
#include "engine/ui/layout/Canvas.h"
#include "engine/ui/layout/CanvasGroup.h"
#include "engine/ui/layout/LayoutGroups.h"
#include "engine/ui/layout/RectTransform.h"
#include "engine/ui/widgets/Button.h"

namespace engine {

namespace {

bool BelongsToParentsCanvas(const SceneObject& child, Include include) {
    return (child.IsActiveSelf() || include == Include::Inactive) && !FindExactly<Canvas>(child);
}

template <class T>
const T* FindEnabled(const SceneObject& object) {
    const T* component = FindExactly<T>(object);
    return component && component->IsEnabled() ? component : nullptr;
}

Rect Overlap(Rect a, Rect b) {
    // The upper corner is never let below the lower one, so rectangles that do not meet give an
    // empty one. Spans 0 to 10 and 20 to 30 give 20 to 20.
    const Vec2 min = glm::max(a.Min(), b.Min());
    return Rect::FromCorners(min, glm::max(min, glm::min(a.Max(), b.Max())));
}

void Visit(Element element, bool isOnScreen, const std::function<void(const Element&)>& visit) {
    const SceneObject& object = *element.object;
    if (const auto* group = FindEnabled<CanvasGroup>(object)) {
        // Groups add up on the way down: 0.5 inside 0.5 shows at 0.25, and a group further down
        // cannot unlock what one above it has locked.
        element.alpha *= group->Alpha();
        element.isInteractable &= group->IsInteractable();
        element.blocksPointer &= group->BlocksPointer();
    }
    if (const auto* button = FindEnabled<Button>(object)) element.isDimmed |= !button->IsInteractable();
    // Called before the children, which therefore lie in front, and before the clip is narrowed,
    // so a clipper does not cut itself off.
    visit(element);

    if (isOnScreen && FindEnabled<Clipper>(object)) {
        const Rect own = LocalToScreen(object, element.rect);
        // The first clipper on the way down has no inherited clip and overlaps with itself, which
        // leaves its own rectangle.
        element.clip = Overlap(own, element.clip.value_or(own));
    }
    for (SceneObject* child : object.Children()) {
        if (!BelongsToParentsCanvas(*child, Include::Active)) continue;
        Element next = element;
        next.object = child;
        // A child without a rectangle keeps the parent's, already copied into `next`.
        if (const auto* rect = FindExactly<RectTransform>(*child)) next.rect = rect->RectIn(element.rect);
        Visit(next, isOnScreen, visit);
    }
}

void LayOut(SceneObject& object, Rect rect, Include include);

void LayOutChildren(SceneObject& object, Rect rect, Include include) {
    for (SceneObject* child : object.Children()) {
        if (!BelongsToParentsCanvas(*child, include)) continue;
        auto* childRect = FindExactly<RectTransform>(*child);
        if (childRect) childRect->PlaceIn(rect);
        LayOut(*child, childRect ? childRect->RectIn(rect) : rect, include);
    }
}

/// Returns whether the object has a layout controller.
bool Arrange(SceneObject& object) {
    bool arranged = false;
    // By index, since a controller may give its object a rectangle.
    for (std::size_t i = 0; i < object.Components().size(); ++i) {
        Component* component = object.Components()[i];
        if (&component->Type() == &kComponentType<RectTransform> || !component->IsEnabled()) continue;
        if (auto* controller = dynamic_cast<LayoutController*>(component)) {
            controller->Arrange();
            arranged = true;
        }
    }
    return arranged;
}

void LayOut(SceneObject& object, Rect rect, Include include) {
    // Children come first, since the controllers measure them. If a controller then resizes this
    // object, children anchored to the old rectangle are out of place, so they are laid out and
    // arranged once more. There is no third pass, even if the size changes again.
    LayOutChildren(object, rect, include);
    if (!Arrange(object) || object.ChildCount() == 0) return;
    if (const Rect resized = RectTransform::LocalRectOf(object); resized != rect) {
        LayOutChildren(object, resized, include);
        Arrange(object);
    }
}

}  // namespace

bool Element::ShowsAt(Vec2 screenPoint) const {
    // The clip is in screen pixels and the rectangle in the object's space, so each is tested with
    // its own form of the point.
    if (clip && !clip->Contains(screenPoint)) return false;
    const std::optional<Vec2> local = ScreenToLocal(*object, screenPoint);
    return local && rect.Contains(*local);
}

void VisitElements(const Canvas& canvas, const std::function<void(const Element&)>& visit) {
    SceneObject& root = canvas.Object();
    Visit({.object = &root, .rect = RectTransform::LocalRectOf(root)}, canvas.IsOnScreen(), visit);
}

void VisitScreenElements(const std::function<void(const Element&)>& visit) {
    for (const Ref<Canvas> canvas : PerRun<UiSystem>::Get().ScreenCanvases()) VisitElements(*canvas, visit);
}

void LayOutTree(SceneObject& object, Include include) {
    LayOut(object, RectTransform::LocalRectOf(object), include);
}

std::optional<Vec2> ScreenToLocal(const SceneObject& object, Vec2 screenPoint) {
    const Mat4& matrix = object.LocalToWorld();
    // Only the x and y parts of the matrix count. Its first two columns turn and scale, and the
    // fourth moves, so the move is subtracted before the inverse is applied.
    const glm::mat2 plane{Vec2(matrix[0]), Vec2(matrix[1])};
    if (std::abs(glm::determinant(plane)) < kEpsilon * kEpsilon) return std::nullopt;
    return glm::inverse(plane) * (screenPoint - Vec2(matrix[3]));
}

Rect LocalToScreen(const SceneObject& object, Rect rect) {
    const Bounds bounds = Bounds{Vec3(rect.Min(), 0), Vec3(rect.Max(), 0)}.Transformed(object.LocalToWorld());
    return Rect::FromCorners(Vec2(bounds.min), Vec2(bounds.max));
}

}  // namespace engine
