/*
 * Turns a tap on a cell into a page change of the carousel above it.
 */
#include "game/ui/widgets/ItemElement.h"

#include "engine/ui/widgets/Carousel.h"

namespace Views {

void ItemElement::OnPointerClick(const engine::PointerEvent& /*event*/) {
    const Ref<engine::Carousel> carousel = GetComponentInParent<engine::Carousel>();
    if (!carousel) return;
    const std::vector<Ref<SceneObject>> pages = carousel->Pages();
    const auto page = std::ranges::find(pages, Ref<SceneObject>(Object()));
    // The cell's position among the pages is its page number. A cell that is not a page does
    // nothing.
    if (page != pages.end()) carousel->ChangePage(static_cast<int>(page - pages.begin()));
}

}  // namespace Views
