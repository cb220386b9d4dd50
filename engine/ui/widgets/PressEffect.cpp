/*
 * Offsets and scales the face on a press, and takes both back on release or disabling.
 */
#include "engine/ui/widgets/PressEffect.h"

namespace engine {

void PressEffect::Describe(Fields<PressEffect>& fields) {
    fields.Add("face", &PressEffect::m_face);
    fields.Add("sink", &PressEffect::m_sink);
    fields.Add("scale", &PressEffect::m_scale);
}

void PressEffect::Sink() {
    SceneObject& face = Face();
    m_restScale = face.LocalScale();
    face.SetLocalScale(*m_restScale * m_scale);
    face.SetLocalPosition(face.LocalPosition() - kUp * m_sink);
}

void PressEffect::Rise() {
    // Disabling may already have ended the press; a second rise would lift the face too far.
    if (!m_restScale) return;
    SceneObject& face = Face();
    // A tween that took the scale over during the press keeps it.
    if (face.LocalScale() == *m_restScale * m_scale) face.SetLocalScale(*m_restScale);
    // Undone as a difference, so movement during the press is kept.
    face.SetLocalPosition(face.LocalPosition() + kUp * m_sink);
    m_restScale.reset();
}

}  // namespace engine
