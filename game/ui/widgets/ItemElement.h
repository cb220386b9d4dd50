#pragma once

#include "engine/Engine.h"
#include "engine/ui/graphics/Image.h"

namespace Views {

/// The base of a carousel's cells.
class ItemElement : public engine::Component {
public:
    Ref<engine::Image> thumbnail;

    static void Describe(engine::Fields<ItemElement>& fields) { fields.Add("thumbnail", &ItemElement::thumbnail); }
};

}  // namespace Views
