#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/graphics/Sprite.h"

#include <vector>

namespace Controls {

/// Puts one of its pictures, chosen at random, on the image of its object.
class SlideLoadingControl : public engine::Component {
public:
    std::vector<engine::Asset<engine::Sprite>> slideImgs;

    static void Describe(engine::Fields<SlideLoadingControl>& fields);

private:
    void Awake() override;
};

}  // namespace Controls
