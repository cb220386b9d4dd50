/*
 * Ties one channel of a clip to a live object and writes sampled values into it. The constructor
 * finds the object, and the component's field if there is one, and records the value they rest at;
 * a target that is not there fails then and not during play. AddChoices gathers values that cannot
 * be blended into one list, and Write turns four numbers back into what the property takes.
 */
#include "engine/animation/clips/BoundChannel.h"

#include "engine/assets/ComponentRegistry.h"

namespace engine {
namespace {

using Property = Channel::Property;

[[noreturn]] void FailToFind(const SceneObject& where, const std::string& what) {
    LoadContext(where.Path()).Fail("a clip animates \"" + what + "\", which is not there");
}

SceneObject& FindAnimated(SceneObject& root, const std::string& path) {
    Ref<SceneObject> object = root;
    if (path.empty()) return root;
    // Each name is sought below the object that the one before it gave. A failure reports the
    // whole path, not just the missing name.
    for (const std::string& name : Split(path, "/")) {
        object = object->FindDescendant(name);
        if (!object) FailToFind(root, path);
    }
    return *object;
}

}  // namespace

BoundChannel::BoundChannel(const Channel& channel, SceneObject& root) : m_channel(channel) {
    SceneObject& object = FindAnimated(root, channel.object);
    m_object = object;
    switch (channel.property) {
        case Property::Rotation: m_rest = Vec4(object.LocalEulerAngles(), 0); break;
        case Property::Position: m_rest = Vec4(object.LocalPosition(), 0); break;
        // The position becomes the origin that Write adds to. With an origin of (0, 1, 0), a value
        // of (0, 0.2, 0) puts the object at (0, 1.2, 0).
        case Property::Offset: m_origin = object.LocalPosition(); break;
        case Property::Scale: m_rest = Vec4(object.LocalScale(), 0); break;
        case Property::Active: m_restValue = object.IsActiveSelf(); break;
        case Property::Field: BindField(object); break;
    }
}

void BoundChannel::BindField(SceneObject& object) {
    const ComponentType* type = ComponentRegistry::Instance().Find(m_channel.component);
    for (Component* component : object.Components()) {
        // The type must match exactly, and only the first such component is considered. An unknown
        // class name matches none and ends in the failure below.
        if (&component->Type() != type) continue;
        m_field = component->Type().schema().FindField(m_channel.field);
        if (!m_field) break;
        m_component = component;
        // A dynamic_cast to void* gives the start of the complete object, which can differ from
        // the address of its Component part.
        m_restValue = m_field->Save(dynamic_cast<void*>(component));
        // A value without numbers, such as a text, rests at 0, which is the index AddChoices gives
        // to the rest value.
        m_rest = Track::NumbersOf(m_restValue).value_or(Vec4(0));
        return;
    }
    FailToFind(object, m_channel.component + "." + m_channel.field);
}

float BoundChannel::AddChoices(const std::vector<Value>& choices) {
    if (choices.empty()) return 0;
    if (m_choices.empty()) m_choices.push_back(m_restValue);
    m_choices.insert(m_choices.end(), choices.begin(), choices.end());
    // Tells where these choices begin in the shared list. With the rest value at 0, a first track
    // with two choices gets 1, and a second track gets 3.
    return static_cast<float>(m_choices.size() - choices.size());
}

void BoundChannel::Write(Vec4 value) {
    SceneObject* object = m_object.Get();
    if (!object) return;
    // Rotation, position and scale are also compared with the object itself, so a change made
    // elsewhere is overwritten. The active switch and fields are written only when the value
    // differs from the last one written.
    const bool isNew = std::exchange(m_written, value) != value;
    const Vec3 vector = m_origin + Vec3(value);
    switch (m_channel.property) {
        case Property::Rotation:
            // The rotation is kept, so that a value that holds still is not converted from angles
            // again.
            if (isNew) m_writtenRotation = Euler(vector);
            if (object->LocalRotation() != m_writtenRotation) object->SetLocalRotation(m_writtenRotation);
            break;
        case Property::Position:
        case Property::Offset:
            if (object->LocalPosition() != vector) object->SetLocalPosition(vector);
            break;
        case Property::Scale:
            if (object->LocalScale() != vector) object->SetLocalScale(vector);
            break;
        case Property::Active:
            if (isNew) object->SetActive(FieldValue(value).AsBool());
            break;
        case Property::Field:
            if (isNew) WriteField(value);
            break;
    }
}

void BoundChannel::WriteField(Vec4 value) {
    const Value fieldValue = FieldValue(value);
    // Leaves the field as it is when the component is gone or the chosen value is none.
    if (!m_component || fieldValue.IsNone()) return;
    m_field->Load(dynamic_cast<void*>(m_component.Get()), fieldValue, LoadContext(m_channel.field, m_object.Get()));
}

Value BoundChannel::FieldValue(Vec4 value) const {
    if (!m_choices.empty()) return m_choices.at(static_cast<std::size_t>(value.x));
    // The kind of the rest value decides the form: 1.6 becomes 2 for an integer, and a list is cut
    // to its own size, so three elements take x, y and z.
    if (m_restValue.IsInteger()) return RoundToInt(value.x);
    if (m_restValue.IsNumber()) return value.x;
    ValueList list{value.x, value.y, value.z, value.w};
    if (m_restValue.IsList()) list.resize(m_restValue.AsList().size());
    return list;
}

}  // namespace engine
