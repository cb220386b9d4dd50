#pragma once

#include "engine/ui/pointer/PointerTarget.h"

namespace engine {

/// What the pointer is doing with the UI.
class Pointer {
public:
    /// Whether an element stops the pointer where it is. For a press, the answer holds for the whole frame in which it
    /// began, even if the element is gone by then.
    static bool IsOverUi();
    /// The topmost element that stops the pointer at a screen point.
    static Ref<SceneObject> ObjectAt(Vec2 screenPoint);
    /// The object that a tap at a screen point would click.
    static Ref<SceneObject> ClickTargetAt(Vec2 screenPoint);
    /// The control being pressed, up to and including the frame of its release. It is on the UI layer.
    static Ref<SceneObject> Selected();
};

}  // namespace engine
