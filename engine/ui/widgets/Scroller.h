#pragma once

#include "engine/ui/layout/RectTransform.h"
#include "engine/ui/widgets/Control.h"

namespace engine {

/// What scroll views and carousels share: a child, the content, that the finger drags along one axis, in real time.
/// Offsets are the content's local position on that axis.
class Scroller : public Control, public DragHandler {
public:
    static void Describe(Fields<Scroller>& fields);

    Ref<RectTransform> Content() const { return m_content; }
    bool IsDragging() const { return m_dragging; }

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

protected:
    struct Range {
        float min = 0;
        float max = 0;

        float Clamp(float offset) const { return std::clamp(offset, min, max); }
    };

    explicit Scroller(Orientation orientation) : m_orientation(orientation) {}

    /// The offsets at which the content may rest.
    virtual Range RestingRange() const = 0;
    /// The offsets at which the content covers the view. Content that is too short keeps to the top or the left.
    Range CoveringRange() const;

    bool IsVertical() const { return m_orientation == Orientation::Vertical; }
    int Axis() const { return AxisOf(m_orientation); }
    float Offset() const;
    void SetOffset(float offset);
    /// Springs one frame's way towards an offset, and returns whether it has arrived.
    bool Approach(float offset);
    void OnDisable() override;

    /// In canvas units a second.
    float m_velocity = 0;

private:
    float AlongAxis(Vec2 screenPoint) const;

    Ref<RectTransform> m_content;
    Orientation m_orientation;
    bool m_dragging = false;
    /// The offset minus the finger's place, when the drag began.
    float m_grip = 0;
};

}  // namespace engine
