#include "game/flow/startup/SlideLoadingControl.h"

#include "engine/core/Random.h"
#include "engine/ui/graphics/Image.h"

namespace Controls {

void SlideLoadingControl::Describe(engine::Fields<SlideLoadingControl>& fields) {
    fields.Add("slideImgs", &SlideLoadingControl::slideImgs);
}

void SlideLoadingControl::Awake() {
    // Without pictures the image keeps the one it was authored with.
    if (slideImgs.empty()) return;
    const int pick = engine::Random::Range(0, static_cast<int>(slideImgs.size()));
    if (const auto image = GetComponent<engine::Image>()) image->SetSprite(slideImgs[pick]);
}

}  // namespace Controls
