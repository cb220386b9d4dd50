/*
 * Answers questions about the pointer from two sources: the router's state for the current press,
 * and a new hit test for any given point.
 */
#include "engine/ui/pointer/Pointer.h"

#include "engine/input/Input.h"
#include "engine/ui/UiSystem.h"

namespace engine {

bool Pointer::IsOverUi() {
    // The router's flag is asked first, which spares the hit test.
    return PerRun<UiSystem>::Get().Router().PressBeganOverUi() || ObjectAt(Input::PointerPosition());
}

Ref<SceneObject> Pointer::ObjectAt(Vec2 screenPoint) {
    return PointerRouter::HitAt(screenPoint).object;
}

Ref<SceneObject> Pointer::ClickTargetAt(Vec2 screenPoint) {
    return PointerRouter::HitAt(screenPoint).pressTarget;
}

Ref<SceneObject> Pointer::Selected() {
    return PerRun<UiSystem>::Get().Router().Selected();
}

}  // namespace engine
