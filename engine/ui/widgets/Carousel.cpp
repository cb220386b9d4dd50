/*
 * Turns a swipe, a wheel step or a call into a page index, and lets `LateUpdate` bring the content
 * to that page's offset. `Stops` measures these offsets afresh at each use, so pages may come, go
 * or change size in between. `ChangePage` also marks the move as settling, without which its end
 * raises no event.
 */
#include "engine/ui/widgets/Carousel.h"

#include "engine/ui/layout/Elements.h"
#include "engine/ui/widgets/Button.h"

namespace engine {

namespace {

/// A swipe ends on the page that it would reach in this time.
constexpr float kSwipeLookAhead = 0.12f;

}  // namespace

void Carousel::Describe(Fields<Carousel>& fields) {
    fields.Extends<Scroller>();
    fields.Add("page", &Carousel::m_page);
    fields.Add("keepFilled", &Carousel::m_keepsFilled);
    fields.Add("previousButton", &Carousel::m_previousButton);
    fields.Add("nextButton", &Carousel::m_nextButton);
    fields.Operation("NextPage", &Carousel::NextPage);
    fields.Operation("PreviousPage", &Carousel::PreviousPage);
}

std::vector<Ref<SceneObject>> Carousel::Pages() const {
    std::vector<Ref<SceneObject>> pages;
    for (SceneObject* child : Content()->Object().Children()) {
        if (child->IsActiveSelf() && FindExactly<RectTransform>(*child)) pages.emplace_back(child);
    }
    return pages;
}

void Carousel::AddPage(SceneObject& page) {
    page.SetParent(Content()->Object(), Keep::LocalPose);
    page.SetAsLastSibling();
}

Ref<SceneObject> Carousel::RemovePage(int index) {
    // An index outside the pages throws. Deactivating is what takes the page out, since `Pages`
    // skips inactive children.
    const Ref<SceneObject> page = Pages().at(index);
    page->SetActive(false);
    m_page = std::max(std::min(m_page, PageCount() - 1), 0);
    return page;
}

void Carousel::ChangePage(int index) {
    // Without pages the upper limit is -1, so the lower one is applied last and gives 0.
    m_page = std::max(std::min(index, PageCount() - 1), 0);
    m_isSettling = true;
}

void Carousel::OnEndDrag(const PointerEvent& event) {
    Scroller::OnEndDrag(event);
    const std::vector<float> stops = Stops();
    // From offset -100 at a speed of -1000 it would land at -220, so of the stops 0 and -300 the
    // second wins.
    const float landing = Offset() + m_velocity * kSwipeLookAhead;
    const auto nearest = std::ranges::min_element(stops, {}, [&](float stop) { return std::abs(stop - landing); });
    ChangePage(static_cast<int>(nearest - stops.begin()));
}

void Carousel::OnWheel(float notches) {
    ChangePage(m_page + (notches > 0 ? -1 : 1));
}

void Carousel::Awake() {
    if (m_previousButton) m_previousButton->OnClick().Add(this, &Carousel::PreviousPage);
    if (m_nextButton) m_nextButton->OnClick().Add(this, &Carousel::NextPage);
}

Scroller::Range Carousel::RestingRange() const {
    const std::vector<float> stops = Stops();
    if (stops.empty()) return {};
    const auto [min, max] = std::ranges::minmax(stops);
    return {min, max};
}

void Carousel::LateUpdate() {
    if (IsDragging()) return;
    // Pages may have come or gone since the frame's layout.
    if (m_isSettling || m_jumpsToPage) LayOutTree(Object(), Include::Active);
    const std::vector<float> stops = Stops();
    if (stops.empty()) return;

    m_page = std::clamp(m_page, 0, static_cast<int>(stops.size()) - 1);
    if (std::exchange(m_jumpsToPage, false)) SetOffset(stops[m_page]);
    // The flag is cleared only on arrival, so several changes on the way raise one event.
    if (Approach(stops[m_page]) && std::exchange(m_isSettling, false)) m_selectionChangeEnded.Raise(m_page);
}

std::vector<float> Carousel::Stops() const {
    const Vec2 middle = RectTransform::LocalRectOf(Object()).Center();
    std::vector<float> stops;
    for (const Ref<SceneObject> page : Pages()) {
        const float stop = (middle - Vec2(page->LocalPosition()) - RectTransform::LocalRectOf(*page).Center())[Axis()];
        // With centred origins, a view 300 wide and three pages of 200 in content 600 wide, the
        // stops 200, 0 and -200 become 150, 0 and -150.
        stops.push_back(m_keepsFilled ? CoveringRange().Clamp(stop) : stop);
    }
    return stops;
}

}  // namespace engine
