/*
 * Each frame, puts a marker at its target's point on the screen, held inside the parent's
 * rectangle, and scales it by the distance between target and player. LateUpdate decides whether
 * there is anything to track, then hands the projected point to Follow and the distance to
 * ScaleAt. Without a target, a player or a main camera, it clears the colours and leaves position
 * and scale as they were.
 */
#include "game/flow/hud/TargetIndicatorView.h"

#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/Ui.h"
#include "game/flow/utilities/EngineExtensions.h"

namespace game {
namespace {

/// The nearest centre at which something of that size lies within `area`.
Vec2 KeepInside(Vec2 centre, Vec2 size, engine::Rect area) {
    // The upper limit is applied last, so something larger than `area` lines up with the maximum
    // edge. Along one axis, for an area from 0 to 100 and a size of 20, a centre of 130 becomes 90
    // and one of -5 becomes 10.
    return glm::min(glm::max(centre, area.Min() + size * 0.5f), area.Max() - size * 0.5f);
}

}  // namespace

void TargetIndicatorView::Describe(engine::Fields<TargetIndicatorView>& fields) {
    fields.Add("target", &TargetIndicatorView::target);
    fields.Add("player", &TargetIndicatorView::player);
    fields.Add("indicatorImage", &TargetIndicatorView::indicatorImage);
    fields.Add("_indicatorText", &TargetIndicatorView::_indicatorText);
    fields.Add("_indicatorDirectionImage", &TargetIndicatorView::_indicatorDirectionImage);
    fields.Add("_indicatorImageColor", &TargetIndicatorView::_indicatorImageColor);
    fields.Add("_distanceLimitScaling", &TargetIndicatorView::_distanceLimitScaling);
    fields.Add("_distanceLimitDissappearing", &TargetIndicatorView::_distanceLimitDissappearing);
}

void TargetIndicatorView::LateUpdate() {
    const Ref<engine::Camera> camera = engine::Camera::Main();
    const bool tracking = target && player && camera;
    // Both colours are written on every frame, so the marker returns by itself once target, player
    // and camera are all there again.
    indicatorImage->SetColor(tracking ? _indicatorImageColor : engine::kClear);
    _indicatorText->SetColor(tracking ? engine::kWhite : engine::kClear);
    if (!tracking) return;

    Follow(EngineExtensions::WorldToScreenPointProjected(*camera, target->Position()));
    Object().SetLocalScale(Vec3(ScaleAt(glm::distance(target->Position(), player->Position()))));
}

void TargetIndicatorView::Follow(Vec2 screenPoint) {
    const SceneObject& parent = *Object().Parent();
    const engine::Rect area = engine::RectTransform::ScreenRectOf(parent);
    // Multiplies in the parent's scale but not the one LateUpdate sets from the distance, so a
    // shrunken marker keeps the same margin to the edge as a full-sized one.
    const Vec2 size = engine::RectTransform::Of(Object()).Size() * Vec2(parent.WorldScale());
    // The parent's rectangle is applied after the screen's SafeArea, so it wins where the two
    // can't both be met.
    const Vec2 centre = KeepInside(KeepInside(screenPoint, size, engine::Screen::SafeArea()), size, area);
    Object().SetPosition(Vec3(centre, 0));

    // The arrow is drawn pointing down, so its up axis looks at the middle.
    const Vec2 inwards = area.Center() - centre;
    // Tests the point before clamping, since the clamped centre would tell nothing about a target
    // outside.
    _indicatorDirectionImage->SetActive(!area.Contains(screenPoint));
    // Turning by an angle a takes the up axis to (-sin a, cos a), hence the swapped and negated
    // arguments. At the right edge `inwards` is about (-1, 0), which gives 90 degrees, and the up
    // axis points left.
    _indicatorDirectionImage->SetEulerAngles({0, 0, std::atan2(-inwards.x, inwards.y) * engine::kRadToDeg});
}

float TargetIndicatorView::ScaleAt(float distance) const {
    // With limits of 15 and 35, a distance of 14 gives 0, 21 gives 0.6, and 35 or more gives 1. At
    // exactly 15 the marker appears at about 0.43.
    if (distance < _distanceLimitDissappearing) return 0;
    return distance < _distanceLimitScaling ? distance / _distanceLimitScaling : 1;
}

}  // namespace game
