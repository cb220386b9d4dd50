#pragma once

#include "engine/Engine.h"

namespace Views {

/// The dot of one page of a carousel.
class PageIndicatorElement : public engine::Component {
public:
    /// Shown while its page is the current one.
    Ref<SceneObject> indicator;

    static void Describe(engine::Fields<PageIndicatorElement>& fields) {
        fields.Add("indicator", &PageIndicatorElement::indicator);
    }

    void SetState(bool state) { indicator->SetActive(state); }
};

}  // namespace Views
