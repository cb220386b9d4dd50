/*
 * Moves the content freely within the range where it covers the view. Each frame without a drag
 * either springs it back from beyond an end or lets it glide on at a falling speed.
 */
#include "engine/ui/widgets/ScrollView.h"

#include "engine/core/Time.h"

namespace engine {

namespace {

/// The share of its speed that a glide keeps after a second.
constexpr float kGlideRetention = 0.08f;
constexpr float kStandstill = 5;
constexpr float kWheelStep = 140;

}  // namespace

float ScrollView::NormalizedPosition() const {
    const Range range = CoveringRange();
    // The greatest offset shows the bottom or left end, hence the swapped limits.
    return InverseLerp(range.max, range.min, Offset());
}

void ScrollView::SetNormalizedPosition(float position) {
    // The range depends on the content's size, which must be up to date first.
    Content()->RebuildLayout();
    const Range range = CoveringRange();
    SetOffset(Lerp(range.max, range.min, position));
    StopMovement();
}

void ScrollView::OnWheel(float notches) {
    SetOffset(CoveringRange().Clamp(Offset() + notches * (IsVertical() ? -kWheelStep : kWheelStep)));
    StopMovement();
}

void ScrollView::LateUpdate() {
    if (IsDragging()) return;
    if (const float inside = CoveringRange().Clamp(Offset()); inside != Offset()) {
        Approach(inside);
    } else if (std::abs(m_velocity) > kStandstill) {
        // At any frame rate, a speed of 1000 falls to about 283 after half a second.
        m_velocity *= std::pow(kGlideRetention, Time::RealDelta());
        SetOffset(Offset() + m_velocity * Time::RealDelta());
    }
}

}  // namespace engine
