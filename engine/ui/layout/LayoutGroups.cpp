/*
 * Moves a group's active children into a block and aligns that block within the padded rectangle.
 * `Arrange` gathers the children's sizes, has the subclass's `Flow` give each a place, fits the
 * group to the block if asked, and then converts the places to local positions. The group moves
 * its children but does not resize them.
 */
#include "engine/ui/layout/LayoutGroups.h"

#include "engine/ui/layout/Elements.h"
#include "engine/ui/layout/RectTransform.h"

namespace engine {

namespace {

Vec2 Largest(std::span<const Vec2> sizes) {
    Vec2 largest(0);
    for (const Vec2& size : sizes) largest = glm::max(largest, size);
    return largest;
}

/// As `ShareOf`, but from the top.
Vec2 ShareFromTop(Alignment alignment) {
    const Vec2 share = ShareOf(alignment);
    return {share.x, 1 - share.y};
}

}  // namespace

void LayoutGroup::Describe(Fields<LayoutGroup>& fields) {
    fields.Add("spacing", &LayoutGroup::m_spacing);
    fields.Add("padding", &LayoutGroup::m_padding);
    fields.Add("align", &LayoutGroup::m_alignment);
    fields.Add("fit", &LayoutGroup::m_fitsContent);
}

void LayoutGroup::Arrange() {
    const Rect rect = RectTransform::LocalRectOf(Object());
    std::vector<RectTransform*> items;
    std::vector<Vec2> sizes;
    for (const SceneObject* child : Object().Children()) {
        auto* item = FindExactly<RectTransform>(*child);
        if (!item || !child->IsActiveSelf()) continue;
        items.push_back(item);
        // Measured before any fitting. If the fit changes the rectangle that stretched children
        // depend on, `LayOut` places them again and calls `Arrange` a second time.
        sizes.push_back(item->RectIn(rect).Size());
    }

    const std::vector<Rect> places = Flow(sizes, m_padding.Shrink(rect).Size());
    Vec2 block(0);
    for (const Rect& place : places) block = glm::max(block, place.Max());
    if (m_fitsContent) {
        const Orientation growth = GrowthDirection();
        RectTransform::Of(Object()).SetExtent(growth, (block + m_padding.Total())[AxisOf(growth)]);
    }

    // Read again, because the fit above may have changed the rectangle.
    const Rect room = m_padding.Shrink(RectTransform::LocalRectOf(Object()));
    const Vec2 blockCorner = room.Min() + (room.Size() - block) * ShareOf(m_alignment);
    for (std::size_t i = 0; i < items.size(); ++i) {
        // Turns y around, from down to up. In a block 100 high, a place from 10 to 30 below the
        // top has its lower edge at 100 - 30 = 70.
        const Vec2 corner = blockCorner + Vec2(places[i].x, block.y - places[i].Max().y);
        SceneObject& child = items[i]->Object();
        // An object stands at its pivot, so the pivot's share of the size is added to the corner.
        // `RectTransform` later finds a position that it did not set itself, and keeps it.
        const Vec3 position(corner + sizes[i] * items[i]->Pivot(), child.LocalPosition().z);
        if (position != child.LocalPosition()) child.SetLocalPosition(position);
    }
}

std::vector<Rect> LayoutGroup::FlowInLine(std::span<const Vec2> sizes) const {
    const int along = AxisOf(GrowthDirection());
    const Vec2 largest = Largest(sizes);
    std::vector<Rect> places;
    float next = 0;
    for (const Vec2& size : sizes) {
        Vec2 corner = (largest - size) * ShareFromTop(m_alignment);
        // Replaces the aligned value along the line, so the alignment counts only across it.
        // Widths 10 and 20 with spacing 5 start at 0 and 15.
        corner[along] = next;
        places.push_back(Rect::FromCorners(corner, corner + size));
        next += size[along] + m_spacing;
    }
    return places;
}

void GridLayout::Describe(Fields<GridLayout>& fields) {
    fields.Extends<LayoutGroup>();
    fields.Add("columns", &GridLayout::m_columns);
}

std::vector<Rect> GridLayout::Flow(std::span<const Vec2> sizes, Vec2 room) const {
    const Vec2 cell = Largest(sizes);
    const Vec2 pitch = cell + Spacing();
    // The last column needs no spacing after it, so one spacing is added to the room: 100 wide
    // with cells of 30 and spacing 5 gives 105 / 35 = 3. The lower limit of 1 avoids a division by
    // zero when there are no items.
    const int fitting = static_cast<int>((room.x + Spacing()) / std::max(pitch.x, 1.0f));
    const int columns = m_columns > 0 ? m_columns : std::max(fitting, 1);
    std::vector<Rect> places;
    for (int index = 0; const Vec2& size : sizes) {
        // Fills row by row and centres each item in its cell: with 3 columns, index 4 is column 1
        // of row 1.
        const Vec2 corner = Vec2(index % columns, index / columns) * pitch + (cell - size) * 0.5f;
        places.push_back(Rect::FromCorners(corner, corner + size));
        ++index;
    }
    return places;
}

}  // namespace engine
