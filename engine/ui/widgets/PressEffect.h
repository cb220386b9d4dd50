#pragma once

#include "engine/ui/pointer/PointerTarget.h"

namespace engine {

/// Shows that its object is held: the face sinks and shrinks. It serves a `Button` or any other click handler.
class PressEffect : public Component, public PressHandler {
public:
    static void Describe(Fields<PressEffect>& fields);

    void OnPointerDown(const PointerEvent&) override { SetPressed(true); }
    void OnPointerUp(const PointerEvent&) override { SetPressed(false); }

protected:
    void OnDisable() override { SetPressed(false); }

private:
    void SetPressed(bool pressed);

    Ref<SceneObject> m_face;
    float m_sink = 0;
    float m_scale = 0.92f;
    bool m_pressed = false;
};

}  // namespace engine
