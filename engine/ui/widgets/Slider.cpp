/*
 * Keeps a number within its limits and mirrors it in the fill and the handle. Presses and drags
 * become a value by their place along the track and, like calls from code, go through `SetValue`,
 * which limits, shows and then announces it.
 */
#include "engine/ui/widgets/Slider.h"

#include "engine/ui/graphics/Image.h"
#include "engine/ui/layout/Elements.h"
#include "engine/ui/layout/RectTransform.h"

namespace engine {

void Slider::Describe(Fields<Slider>& fields) {
    fields.Extends<Control>();
    fields.Add("value", &Slider::m_value);
    fields.Add("min", &Slider::m_min);
    fields.Add("max", &Slider::m_max);
    fields.Add("wholeNumbers", &Slider::m_wholeNumbers);
    fields.Add("fill", &Slider::m_fill);
    fields.Add("handle", &Slider::m_handle);
}

void Slider::SetValue(float value) {
    // Limits are applied after rounding, so a fractional limit can still be the result.
    value = std::max(m_min, std::min(m_wholeNumbers ? std::round(value) : value, m_max));
    const bool changed = std::exchange(m_value, value) != value;
    // Shown even when unchanged, as `Awake` and new limits rely on it.
    Show();
    if (changed) m_valueChanged.Raise(value);
}

void Slider::SetLimits(float min, float max) {
    m_min = min;
    m_max = max;
    SetValue(m_value);
}

void Slider::OnDrag(const PointerEvent& event) {
    // The handle's anchors are shares of its parent's rectangle, so the finger is measured there
    // too. On a track from -100 to 100 with limits 0 and 10, a point at 50 gives 7.5, or 8 in
    // whole numbers.
    const SceneObject& track = m_handle ? *m_handle->Object().Parent() : Object();
    const Rect rect = RectTransform::LocalRectOf(track);
    if (const auto point = ScreenToLocal(track, event.position)) {
        SetValue(Lerp(m_min, m_max, InverseLerp(rect.x, rect.Max().x, point->x)));
    }
}

void Slider::Show() {
    if (m_fill) m_fill->SetFillAmount(NormalizedValue());
    if (!m_handle) return;
    Anchors anchors = m_handle->GetAnchors();
    anchors.min.x = anchors.max.x = NormalizedValue();
    m_handle->SetAnchors(anchors);
}

}  // namespace engine
