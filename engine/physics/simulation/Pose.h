/*
 * Defines a pose without scale and carries poses and vectors between the engine's types and
 * Bullet's.
 */
#pragma once

#include "engine/scene/Transform.h"

#include <LinearMath/btTransform.h>

namespace engine::physics {

/// A position and a rotation, without scale.
struct Pose {
    Vec3 position = kZero;
    Quat rotation = kIdentity;

    static Pose Of(const Transform& transform) { return {transform.Position(), transform.Rotation()}; }

    /// This pose moved by an offset along its own axes.
    Pose Shifted(Vec3 offset) const { return {position + rotation * offset, rotation}; }
    /// This pose as `frame` sees it.
    Pose RelativeTo(const Pose& frame) const {
        // The conjugate is the inverse for unit quaternions alone, so the frame's rotation must be
        // normalised.
        const Quat inverse = glm::conjugate(frame.rotation);
        return {inverse * (position - frame.position), inverse * rotation};
    }

    // Compares exactly, so q and -q count as different here although they turn alike.
    bool operator==(const Pose&) const = default;
};

inline bool AreNear(Vec3 a, Vec3 b, float tolerance) {
    return glm::dot(a - b, a - b) <= tolerance * tolerance;
}

inline bool AreNear(Quat a, Quat b, float tolerance) {
    // Since q and -q are the same rotation, the closer sign is taken: for b = -a the sum is zero,
    // and the two are near.
    const Quat difference = glm::dot(a, b) < 0 ? a + b : a - b;
    return glm::dot(difference, difference) <= tolerance * tolerance;
}

inline btVector3 ToBullet(Vec3 v) {
    return {v.x, v.y, v.z};
}

inline btTransform ToBullet(const Pose& pose) {
    const Quat& q = pose.rotation;
    return btTransform(btQuaternion(q.x, q.y, q.z, q.w), ToBullet(pose.position));
}

inline Vec3 FromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}

inline Pose FromBullet(const btTransform& transform) {
    const btQuaternion q = transform.getRotation();
    // Here w goes first, whereas btQuaternion takes it last.
    return {FromBullet(transform.getOrigin()), Quat(q.w(), q.x(), q.y(), q.z())};
}

}  // namespace engine::physics
