#pragma once

#include "engine/ui/pointer/PointerTarget.h"

namespace engine {

/// Turns the pointer's presses, moves and releases into calls of the handlers under it.
class PointerRouter {
public:
    /// What lies under a point, and who would handle its events.
    struct Hit {
        Ref<SceneObject> object;
        Ref<SceneObject> pressTarget;
        Ref<SceneObject> dragTarget;
    };

    static Hit HitAt(Vec2 screenPoint);

    void Process();
    bool PressBeganOverUi() const { return m_pressBeganOverUi; }
    Ref<SceneObject> Selected() const { return m_selected; }

private:
    void Press();
    void Move();
    void Release();

    PointerEvent m_event;
    Hit m_held;
    Ref<SceneObject> m_selected;
    bool m_isDragging = false;
    /// Only in the frame of the press.
    bool m_pressBeganOverUi = false;
};

}  // namespace engine
