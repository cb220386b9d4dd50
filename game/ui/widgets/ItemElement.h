#pragma once

#include "engine/Engine.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/pointer/PointerTarget.h"

namespace Views {

/// The base of a carousel's cells. A tap on one brings it to the middle, as a swipe to it would.
class ItemElement : public engine::Component, public engine::ClickHandler {
public:
    Ref<engine::Image> thumbnail;

    static void Describe(engine::Fields<ItemElement>& fields) { fields.Add("thumbnail", &ItemElement::thumbnail); }

    void OnPointerClick(const engine::PointerEvent& event) override;
};

}  // namespace Views
