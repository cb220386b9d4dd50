/*
 * Drags the content by writing one coordinate of its local position, and measures the speed that
 * derived classes use once the finger lifts. A drag stores its grip first, then derives each
 * offset from it, so errors do not add up. Derived classes supply the resting range and call
 * `Approach` each frame until it reports arrival, sharing `m_velocity` with the drag.
 */
#include "engine/ui/widgets/Scroller.h"

#include "engine/core/Time.h"
#include "engine/ui/layout/Elements.h"

namespace engine {

namespace {

/// How much of the finger's way the content follows beyond its ends.
constexpr float kOverdrag = 0.35f;
/// How quickly the measured speed follows the finger's, per second.
constexpr float kSpeedTracking = 20;
constexpr float kSpringSeconds = 0.08f;
constexpr float kArrivalDistance = 1;

}  // namespace

void Scroller::Describe(Fields<Scroller>& fields) {
    fields.Extends<Control>();
    fields.Add("content", &Scroller::m_content);
    fields.Add("orientation", &Scroller::m_orientation);
}

void Scroller::OnBeginDrag(const PointerEvent& event) {
    m_dragging = true;
    m_velocity = 0;
    m_grip = Offset() - AlongAxis(event.pressPosition);
}

void Scroller::OnDrag(const PointerEvent& event) {
    // Disabling ends a drag, and the rest of that gesture is then ignored.
    if (!m_dragging) return;
    const float wanted = m_grip + AlongAxis(event.position);
    // With a range from 0 to 100, a wanted offset of 200 gives 135.
    const float offset = Lerp(RestingRange().Clamp(wanted), wanted, kOverdrag);
    if (const float seconds = Time::RealDelta(); seconds > 0) {
        // Compares with the old offset, so it must come before `SetOffset`. Blending evens out
        // jerky finger movement: at 60 frames a second, each frame counts for a third.
        m_velocity = Lerp(m_velocity, (offset - Offset()) / seconds, kSpeedTracking * seconds);
    }
    SetOffset(offset);
}

void Scroller::OnEndDrag(const PointerEvent&) {
    m_dragging = false;
}

void Scroller::OnDisable() {
    m_dragging = false;
    m_velocity = 0;
}

Scroller::Range Scroller::CoveringRange() const {
    const Rect view = RectTransform::LocalRectOf(Object());
    const Rect content = m_content->RectIn(view);
    const float highEndsMeet = (view.Max() - content.Max())[Axis()];
    const float lowEndsMeet = (view.Min() - content.Min())[Axis()];
    // In a view from 0 to 100, content from 0 to 300 may move between -200 and 0. Content from 0
    // to 60 would give 40 and 0, the wrong way round for a clamp, so it gets one fixed offset: 40
    // if vertical, else 0.
    if (highEndsMeet <= lowEndsMeet) return {highEndsMeet, lowEndsMeet};
    const float start = IsVertical() ? highEndsMeet : lowEndsMeet;
    return {start, start};
}

float Scroller::Offset() const {
    return m_content->Object().LocalPosition()[Axis()];
}

void Scroller::SetOffset(float offset) {
    if (offset == Offset()) return;
    Vec3 position = m_content->Object().LocalPosition();
    position[Axis()] = offset;
    m_content->Object().SetLocalPosition(position);
}

bool Scroller::Approach(float offset) {
    if (std::abs(offset - Offset()) > kArrivalDistance) {
        SetOffset(SmoothDamp(Offset(), offset, m_velocity, kSpringSeconds, Time::RealDelta()));
        return false;
    }
    SetOffset(offset);
    m_velocity = 0;
    return true;
}

float Scroller::AlongAxis(Vec2 screenPoint) const {
    // Measured in the scroller's own space, because the content's moves with the drag.
    return ScreenToLocal(Object(), screenPoint).value_or(Vec2(0))[Axis()];
}

}  // namespace engine
