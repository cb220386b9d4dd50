// What a component derives from to take the pointer. Its object's rectangle then stops the pointer, and each kind of
// event goes to the nearest object, from the one hit upwards, that handles that kind.
#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// Positions are screen pixels from the lower left.
struct PointerEvent {
    Vec2 position{0};
    Vec2 pressPosition{0};
};

class PointerTarget {
public:
    virtual ~PointerTarget() = default;

    /// When false, no handler of its object is called, but the object still stops the pointer.
    virtual bool IsInteractable() const { return true; }
};

class ClickHandler : public virtual PointerTarget {
public:
    /// Pressed and released on this object, with no drag between.
    virtual void OnPointerClick(const PointerEvent& event) = 0;
    /// False for one that only listens for clicks on some of its area, such as links.
    virtual bool IsButton() const { return true; }
};

class PressHandler : public virtual PointerTarget {
public:
    virtual void OnPointerDown(const PointerEvent& event) = 0;
    /// Also when the press turns into a drag of something else.
    virtual void OnPointerUp(const PointerEvent& event) = 0;
};

class DragHandler : public virtual PointerTarget {
public:
    virtual void OnBeginDrag(const PointerEvent& /*event*/) {}
    /// In every frame of the drag.
    virtual void OnDrag(const PointerEvent& event) = 0;
    virtual void OnEndDrag(const PointerEvent& /*event*/) {}
    /// The wheel turned over it; positive is away from the player.
    virtual void OnWheel(float /*notches*/) {}
};

/// Stops the pointer and does nothing with it: a backdrop, a shield, a panel.
class Blocker : public Component, public virtual PointerTarget {};

}  // namespace engine
