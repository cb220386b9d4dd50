#pragma once

#include "engine/animation/clips/AnimationClip.h"
#include "engine/scene/Component.h"

namespace engine {

/// A channel joined to the property of the scene that it names.
class BoundChannel {
public:
    /// Throws `AssetError` when there is no such object, component or field at or below `root`.
    BoundChannel(const Channel& channel, SceneObject& root);

    const Channel& Name() const { return m_channel; }
    /// What the property held when it was bound.
    Vec4 Rest() const { return m_choices.empty() ? m_rest : Vec4(0); }
    bool CanBlend() const { return m_choices.empty(); }
    /// Takes in a track's choices and returns the number that the first of them now has.
    float AddChoices(const std::vector<Value>& choices);

    /// A field is written only when the value differs from the last one written.
    void Write(Vec4 value);
    void ForgetLastWrite() { m_written.reset(); }

private:
    void BindField(SceneObject& object);
    void WriteField(Vec4 value);
    Value FieldValue(Vec4 value) const;

    Channel m_channel;
    Ref<SceneObject> m_object;
    Ref<Component> m_component;
    const Field* m_field = nullptr;
    /// What a switch or field held when it was bound, which also tells its shape.
    Value m_restValue;
    Vec4 m_rest{};
    Vec3 m_origin = kZero;
    /// The rest value comes first.
    std::vector<Value> m_choices;
    std::optional<Vec4> m_written;
    Quat m_writtenRotation = kIdentity;
};

}  // namespace engine
