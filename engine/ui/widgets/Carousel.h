#pragma once

#include "engine/ui/widgets/Scroller.h"

#include <vector>

namespace engine {

class Button;

/// Comes to rest with one page in its middle. The pages are the content's active children that have a `RectTransform`;
/// a layout group on the content places them.
class Carousel : public Scroller {
public:
    Carousel() : Scroller(Orientation::Horizontal) {}

    static void Describe(Fields<Carousel>& fields);

    std::vector<Ref<SceneObject>> Pages() const;
    int PageCount() const { return static_cast<int>(Pages().size()); }
    /// Makes the object the last page.
    void AddPage(SceneObject& page);
    /// Takes a page out at once, and returns it, inactive, for the caller to destroy or keep.
    Ref<SceneObject> RemovePage(int index);

    /// The page that it rests on or is moving to.
    int CurrentPage() const { return m_page; }
    /// Moves to a page, or to the nearest that there is.
    void ChangePage(int index);
    void NextPage() { ChangePage(m_page + 1); }
    void PreviousPage() { ChangePage(m_page - 1); }
    /// Raised with the page in the frame that it comes to rest after a swipe or a `ChangePage`, even to the same page.
    Event<int>& SelectionChangeEnded() { return m_selectionChangeEnded; }

    Ref<Button> PreviousButton() const { return m_previousButton; }
    Ref<Button> NextButton() const { return m_nextButton; }

    void OnEndDrag(const PointerEvent& event) override;
    void OnWheel(float notches) override;

protected:
    void Awake() override;
    void OnEnable() override { m_jumpsToPage = true; }
    Range RestingRange() const override;

private:
    void LateUpdate() override;
    /// For each page, the offset at which it rests.
    std::vector<float> Stops() const;

    int m_page = 0;
    /// Whether the content always covers the view, so that the first and last pages rest at its ends.
    bool m_keepsFilled = false;
    Ref<Button> m_previousButton;
    Ref<Button> m_nextButton;
    bool m_isSettling = false;
    bool m_jumpsToPage = true;
    Event<int> m_selectionChangeEnded;
};

}  // namespace engine
