#pragma once

#include "engine/ui/widgets/Control.h"

namespace engine {

class Image;
class RectTransform;

/// A number between two limits, shown by the fill of an image and the place of a handle in its parent, left to right.
class Slider : public Control, public PressHandler, public DragHandler {
public:
    static void Describe(Fields<Slider>& fields);

    float GetValue() const { return m_value; }
    /// Keeps it within the limits.
    void SetValue(float value);
    float NormalizedValue() const { return InverseLerp(m_min, m_max, m_value); }
    float MinValue() const { return m_min; }
    float MaxValue() const { return m_max; }
    void SetMinValue(float min) { SetLimits(min, m_max); }
    void SetMaxValue(float max) { SetLimits(m_min, max); }
    void SetLimits(float min, float max);
    /// Raised by a change, whether the player or the code made it.
    Event<float>& ValueChanged() { return m_valueChanged; }

    void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
    void OnPointerUp(const PointerEvent&) override {}
    void OnDrag(const PointerEvent& event) override;

protected:
    void Awake() override { SetValue(m_value); }

private:
    void Show();

    float m_value = 0;
    float m_min = 0;
    float m_max = 1;
    bool m_wholeNumbers = false;
    Ref<Image> m_fill;
    Ref<RectTransform> m_handle;
    Event<float> m_valueChanged;
};

}  // namespace engine
