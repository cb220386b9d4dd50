#include "game/flow/hud/HudClearance.h"

#include "engine/core/Screen.h"
#include "engine/ui/Ui.h"
#include "engine/ui/layout/Elements.h"

namespace game {
namespace {

/// Between a marker that has moved aside and what it keeps clear of, in screen pixels.
constexpr float kGap = 2;

/// What the canvas groups that it lies in leave of its opacity.
float GroupAlpha(const SceneObject& object) {
    const auto group = object.GetComponent<engine::CanvasGroup>();
    const float own = group ? group->Alpha() : 1;
    return object.Parent() ? own * GroupAlpha(*object.Parent()) : own;
}

engine::Rect Union(const engine::Rect& a, const engine::Rect& b) {
    return engine::Rect::FromCorners(glm::min(a.Min(), b.Min()), glm::max(a.Max(), b.Max()));
}

engine::Rect Moved(const engine::Rect& rect, Vec2 offset) {
    return {rect.x + offset.x, rect.y + offset.y, rect.width, rect.height};
}

}  // namespace

HudClearance::HudClearance(const std::vector<Ref<SceneObject>>& elements) {
    for (const Ref<SceneObject>& element : elements) {
        if (!element || !element->IsActive() || GroupAlpha(*element) <= 0) continue;
        if (const std::optional<engine::Rect> drawn = DrawnRectOf(*element)) m_taken.push_back(*drawn);
    }
    // What the application draws over everything at the top and bottom, such as a banner ad, hides a marker too.
    const engine::Rect safe = engine::Screen::SafeArea();
    const engine::Rect free = engine::Screen::FreeArea();
    if (free.y > safe.y) m_taken.push_back(engine::Rect::FromCorners(safe.Min(), {safe.Max().x, free.y}));
    if (free.Max().y < safe.Max().y) m_taken.push_back(engine::Rect::FromCorners({safe.x, free.Max().y}, safe.Max()));
}

void HudClearance::MoveClear(SceneObject& marker, engine::Rect screen) const {
    const std::optional<engine::Rect> drawn = DrawnRectOf(marker);
    if (!drawn || IsClear(*drawn)) return;

    // The nearest free place has each coordinate either where it is or just beside an edge of what is in the way.
    const Vec2 point(marker.Position());
    const engine::Rect footprint = Moved(*drawn, -point);
    std::vector<float> columns{point.x};
    std::vector<float> rows{point.y};
    for (const engine::Rect& taken : m_taken) {
        columns.insert(columns.end(), {taken.x - footprint.Max().x - kGap, taken.Max().x - footprint.x + kGap});
        rows.insert(rows.end(), {taken.y - footprint.Max().y - kGap, taken.Max().y - footprint.y + kGap});
    }
    std::optional<Vec2> nearest;
    for (const float x : columns) {
        for (const float y : rows) {
            const Vec2 place = glm::clamp(Vec2(x, y), screen.Min(), screen.Max());
            if (!IsClear(Moved(footprint, place))) continue;
            if (!nearest || glm::distance(place, point) < glm::distance(*nearest, point)) nearest = place;
        }
    }
    if (nearest) marker.SetPosition(Vec3(*nearest, marker.Position().z));
}

bool HudClearance::IsClear(engine::Rect drawn) const {
    return std::ranges::none_of(m_taken, [&](const engine::Rect& taken) { return taken.Overlaps(drawn); });
}

std::optional<engine::Rect> DrawnRectOf(SceneObject& object) {
    std::optional<engine::Rect> drawn;
    object.ForEachInTree(engine::Include::Active, [&](const SceneObject& part) {
        const auto graphic = part.GetComponent<engine::Graphic>();
        if (!graphic || !graphic->IsEnabled() || graphic->GetColor().a <= 0) return;
        const engine::Rect rect = engine::RectTransform::ScreenRectOf(part);
        if (rect.width <= 0 || rect.height <= 0) return;
        drawn = drawn ? Union(*drawn, rect) : rect;
    });
    return drawn;
}

}  // namespace game
