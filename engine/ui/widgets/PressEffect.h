#pragma once

#include "engine/ui/pointer/PointerTarget.h"

namespace engine {

/// Shows that its object is held: the face sinks and shrinks. It serves a `Button` or any other click handler.
class PressEffect : public Component, public PressHandler {
public:
    static void Describe(Fields<PressEffect>& fields);

    void OnPointerDown(const PointerEvent&) override { Sink(); }
    void OnPointerUp(const PointerEvent&) override { Rise(); }

protected:
    void OnDisable() override { Rise(); }

private:
    SceneObject& Face() const { return m_face ? *m_face : Object(); }
    void Sink();
    void Rise();

    Ref<SceneObject> m_face;
    float m_sink = 0;
    float m_scale = 0.92f;
    /// The face's scale before the press, while it lasts.
    std::optional<Vec3> m_restScale;
};

}  // namespace engine
