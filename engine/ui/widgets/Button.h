#pragma once

#include "engine/assets/EventList.h"
#include "engine/ui/widgets/Control.h"

namespace engine {

/// Makes its calls when clicked. While it is not interactable, it is drawn dimmed.
class Button : public Control, public ClickHandler {
public:
    static void Describe(Fields<Button>& fields);

    /// Handlers added by code, which run after the calls wired in "onClick".
    Event<>& OnClick() { return m_onClick.Listeners(); }

    void OnPointerClick(const PointerEvent&) override { m_onClick.Invoke(); }

private:
    EventList m_onClick;
};

}  // namespace engine
