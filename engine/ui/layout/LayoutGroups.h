#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/layout/Anchors.h"

#include <span>

namespace engine {

class RectTransform;

/// A component that has a say in the layout. It is asked once a frame, after everything below it is laid out.
class LayoutController {
public:
    virtual ~LayoutController() = default;

    /// May resize its own rectangle, and move and resize its children.
    virtual void Arrange() = 0;
};

/// Places its active children. One without a `RectTransform` is left alone, and so can serve as a background.
class LayoutGroup : public Component, public LayoutController {
public:
    static void Describe(Fields<LayoutGroup>& fields);

    float Spacing() const { return m_spacing; }
    void SetSpacing(float spacing) { m_spacing = spacing; }

    void Arrange() final;

protected:
    /// Where the items go, measured from the top left of the block that they form, with y running down.
    virtual std::vector<Rect> Flow(std::span<const Vec2> sizes, Vec2 room) const = 0;
    virtual Orientation GrowthDirection() const = 0;

    /// One item after the other, each aligned across the line.
    std::vector<Rect> FlowInLine(std::span<const Vec2> sizes) const;

private:
    float m_spacing = 0;
    Insets m_padding;
    Alignment m_alignment = Alignment::Center;
    bool m_fitsContent = false;
};

class HorizontalLayout : public LayoutGroup {
protected:
    std::vector<Rect> Flow(std::span<const Vec2> sizes, Vec2) const override { return FlowInLine(sizes); }
    Orientation GrowthDirection() const override { return Orientation::Horizontal; }
};

class VerticalLayout : public LayoutGroup {
protected:
    std::vector<Rect> Flow(std::span<const Vec2> sizes, Vec2) const override { return FlowInLine(sizes); }
    Orientation GrowthDirection() const override { return Orientation::Vertical; }
};

/// Rows of cells as large as the largest child: `columns` to a row, or as many as fit.
class GridLayout : public LayoutGroup {
public:
    static void Describe(Fields<GridLayout>& fields);

protected:
    std::vector<Rect> Flow(std::span<const Vec2> sizes, Vec2 room) const override;
    Orientation GrowthDirection() const override { return Orientation::Vertical; }

private:
    int m_columns = 0;
};

}  // namespace engine
