/*
 * Turns the pointer's state into handler calls, one `Process` at a time. A press stores what it
 * hit in `m_held`, and later moves and the release go to those targets wherever the pointer is by
 * then. A press that moves far enough becomes a drag; one released without dragging, over the same
 * press target, is a click.
 */
#include "engine/ui/pointer/PointerRouter.h"

#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/ui/layout/Elements.h"

namespace engine {

namespace {

/// How far a press moves before it is a drag, as a share of the screen's width.
constexpr float kDragThreshold = 0.02f;

template <class Handler>
Handler* AsLive(Component* component) {
    // Disabled or inactive components count as having no handler at all.
    return component && component->IsActiveAndEnabled() ? dynamic_cast<Handler*>(component) : nullptr;
}

template <class... Handlers>
bool Handles(const SceneObject& object) {
    return std::ranges::any_of(object.Components(), [](Component* each) { return (AsLive<Handlers>(each) || ...); });
}

bool IsLocked(const SceneObject& object) {
    return std::ranges::any_of(object.Components(), [](Component* each) {
        const auto* target = AsLive<PointerTarget>(each);
        return target && !target->IsInteractable();
    });
}

/// The nearest object from this one upwards with such a handler; none if that one is locked.
template <class... Handlers>
Ref<SceneObject> NearestWith(Ref<SceneObject> object) {
    while (object && !Handles<Handlers...>(*object)) object = object->Parent();
    // The search stops at the nearest object with a handler. If that one is locked the result is
    // none, so a locked button does not pass its click to a parent.
    return object && !IsLocked(*object) ? object : nullptr;
}

template <class Handler, class Argument>
void Send(Ref<SceneObject> object, void (Handler::*method)(Argument), std::type_identity_t<Argument> argument) {
    if (!object) return;
    for (const Ref<Component> component : object->GetComponents<Component>()) {
        // Checked just before each call, so a component that an earlier handler has disabled is
        // passed over.
        if (auto* handler = AsLive<Handler>(component.Get())) {
            ErrorBoundary::Run("a pointer handler", component.Get(), [&] { (handler->*method)(argument); });
        }
    }
}

}  // namespace

PointerRouter::Hit PointerRouter::HitAt(Vec2 screenPoint) {
    Element top;
    VisitScreenElements([&](const Element& element) {
        if (element.blocksPointer && element.ShowsAt(screenPoint) && Handles<PointerTarget>(*element.object))
            top = element;
    });
    // An element locked by a group still stops the pointer, so it is returned, but without
    // targets.
    if (!top.isInteractable) return {top.object};
    return {top.object, NearestWith<ClickHandler, PressHandler>(top.object), NearestWith<DragHandler>(top.object)};
}

void PointerRouter::Process() {
    m_event.position = Input::PointerPosition();
    m_pressBeganOverUi = false;
    // Waits for a frame with neither hold nor release, which keeps the selection through the frame
    // of the release.
    if (!Input::IsHeld(Key::Pointer) && !Input::WasReleased(Key::Pointer)) m_selected = nullptr;

    if (Input::WasPressed(Key::Pointer)) {
        Press();
    } else if (Input::IsHeld(Key::Pointer)) {
        Move();
    }
    // Not part of the chain above, so a press and release within one frame are both handled.
    if (Input::WasReleased(Key::Pointer)) Release();
    // The wheel goes to what is under the pointer now, not to what is held.
    if (Input::Scroll() != 0) Send(HitAt(m_event.position).dragTarget, &DragHandler::OnWheel, Input::Scroll());
}

void PointerRouter::Press() {
    m_event.pressPosition = m_event.position;
    m_held = HitAt(m_event.position);
    // Set before any handler runs, so it stands even if one removes the element.
    m_pressBeganOverUi = static_cast<bool>(m_held.object);
    m_selected = m_held.pressTarget;
    if (m_selected) m_selected->SetLayer(kUiLayer);
    Send(m_held.pressTarget, &PressHandler::OnPointerDown, m_event);
}

void PointerRouter::Move() {
    if (!m_held.dragTarget) return;
    if (!m_isDragging) {
        // On a screen 1000 pixels wide, a press must move 20 pixels to become a drag. After that
        // the distance is no longer checked.
        if (glm::distance(m_event.position, m_event.pressPosition) < kDragThreshold * Screen::Size().x) return;
        m_isDragging = true;
        // When a drag starts on a button inside a draggable parent, the button gets its
        // `OnPointerUp` now and is forgotten, so the release cannot reach it again. An object that
        // handles both stays pressed until the release.
        if (m_held.pressTarget != m_held.dragTarget) {
            Send(std::exchange(m_held.pressTarget, nullptr), &PressHandler::OnPointerUp, m_event);
        }
        Send(m_held.dragTarget, &DragHandler::OnBeginDrag, m_event);
    }
    Send(m_held.dragTarget, &DragHandler::OnDrag, m_event);
}

void PointerRouter::Release() {
    // The held state is cleared before any handler is called, so the next press starts afresh.
    const Hit held = std::exchange(m_held, {});
    const bool wasDragging = std::exchange(m_isDragging, false);
    // Decided before `OnPointerUp` is sent, since that handler may change what lies under the
    // pointer.
    const bool isClick = !wasDragging && held.pressTarget && HitAt(m_event.position).pressTarget == held.pressTarget;
    Send(held.pressTarget, &PressHandler::OnPointerUp, m_event);
    if (isClick) Send(held.pressTarget, &ClickHandler::OnPointerClick, m_event);
    if (wasDragging) Send(held.dragTarget, &DragHandler::OnEndDrag, m_event);
}

}  // namespace engine
