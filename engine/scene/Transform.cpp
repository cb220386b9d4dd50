/*
 * Stores each pose relative to the parent and derives the world pose on demand. World setters
 * convert their value through the parent and end in the local setters, which mark the object and
 * its subtree stale. The next read recomputes the cached pose, refreshing stale ancestors on the
 * way.
 */
#include "engine/scene/Transform.h"

#include "engine/scene/SceneObject.h"

namespace engine {

void Transform::SetLocalPosition(Vec3 position) {
    if (position == m_localPosition) return;
    m_localPosition = position;
    InvalidateWorld();
}

void Transform::SetLocalRotation(Quat rotation) {
    if (rotation == m_localRotation) return;
    // Kept at unit length because the conjugate serves as the inverse elsewhere, which holds for
    // unit quaternions only.
    m_localRotation = glm::normalize(rotation);
    InvalidateWorld();
}

void Transform::SetLocalScale(Vec3 scale) {
    if (scale == m_localScale) return;
    m_localScale = scale;
    InvalidateWorld();
}

void Transform::SetPosition(Vec3 position) {
    SetLocalPosition(m_parent ? m_parent->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(Quat rotation) {
    SetLocalRotation(m_parent ? glm::conjugate(m_parent->Rotation()) * rotation : rotation);
}

void Transform::SetPose(Vec3 position, Quat rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

void Transform::Translate(Vec3 offset, Space space) {
    SetPosition(Position() + (space == Space::Self ? TransformDirection(offset) : offset));
}

void Transform::Rotate(Vec3 eulerDegrees, Space space) {
    if (space == Space::Self) {
        // A factor on the right turns about the object's own axes, one on the left about those of
        // the world.
        SetLocalRotation(m_localRotation * Euler(eulerDegrees));
    } else {
        SetRotation(Euler(eulerDegrees) * Rotation());
    }
}

void Transform::LookAt(Vec3 point, Vec3 up) {
    const Vec3 direction = Normalized(point - Position());
    if (direction != kZero) SetRotation(LookRotation(direction, up));
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    const glm::mat3 axes(LocalToWorld());
    const Vec3 offset = world - Position();
    // A scale of 0 on one axis makes the determinant 0 and the matrix impossible to invert, so
    // only the rotation is undone. A uniform scale of 0.001 gives about 1e-9 and is still
    // inverted.
    const bool collapsed = std::abs(glm::determinant(axes)) < 1e-30f;
    return collapsed ? InverseTransformDirection(offset) : glm::inverse(axes) * offset;
}

// Everything below a stale object is stale too, so the walk can stop at the first one.
void Transform::InvalidateWorld() {
    if (std::exchange(m_worldIsStale, true)) return;
    for (Transform* child : m_children) child->InvalidateWorld();
}

void Transform::RefreshWorld() const {
    const Mat4 local = ComposeMatrix(m_localPosition, m_localRotation, m_localScale);
    // Counts refreshes, not setter calls: three moves between two reads raise it by one.
    const std::uint32_t version = m_world.version + 1;
    if (m_parent) {
        // Going through World() refreshes the parent first, so no fresh object is left under a
        // stale one, as InvalidateWorld relies on.
        const WorldPose& above = m_parent->World();
        m_world = {above.matrix * local, above.rotation * m_localRotation, above.scale * m_localScale, version};
    } else {
        m_world = {local, m_localRotation, m_localScale, version};
    }
    m_worldIsStale = false;
}

}  // namespace engine
