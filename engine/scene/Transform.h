#pragma once

#include "engine/core/Math.h"

#include <cstdint>
#include <vector>

namespace engine {

class SceneObject;

enum class Space { Self, World };

/// The pose of a scene object under its parent, and in the world. World values are worked out when asked for.
class Transform {
public:
    Vec3 LocalPosition() const { return m_localPosition; }
    Quat LocalRotation() const { return m_localRotation; }
    Vec3 LocalEulerAngles() const { return engine::EulerAngles(m_localRotation); }
    Vec3 LocalScale() const { return m_localScale; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(Euler(degrees)); }
    void SetLocalScale(Vec3 scale);

    Vec3 Position() const { return Vec3(LocalToWorld()[3]); }
    Quat Rotation() const { return World().rotation; }
    Vec3 EulerAngles() const { return engine::EulerAngles(Rotation()); }
    /// The product of the scales above; exact unless a rotated object has an unevenly scaled parent.
    Vec3 WorldScale() const { return World().scale; }
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetEulerAngles(Vec3 degrees) { SetRotation(Euler(degrees)); }
    void SetPose(Vec3 position, Quat rotation);

    Vec3 Forward() const { return Rotation() * kForward; }
    Vec3 Up() const { return Rotation() * kUp; }
    Vec3 Right() const { return Rotation() * kRight; }

    void Translate(Vec3 offset, Space space = Space::Self);
    void Rotate(Vec3 eulerDegrees, Space space = Space::Self);
    /// Does nothing when the point is where the object stands.
    void LookAt(Vec3 point, Vec3 up = kUp);

    const Mat4& LocalToWorld() const { return World().matrix; }
    Vec3 TransformPoint(Vec3 local) const { return Vec3(LocalToWorld() * Vec4(local, 1)); }
    Vec3 InverseTransformPoint(Vec3 world) const;
    Vec3 TransformDirection(Vec3 local) const { return Rotation() * local; }
    Vec3 InverseTransformDirection(Vec3 world) const { return glm::conjugate(Rotation()) * world; }

    /// Changes whenever the world pose may have, so that a mirror of the scene can skip what stood still.
    std::uint32_t PoseVersion() const { return World().version; }

protected:
    Transform() = default;
    ~Transform() = default;

    void InvalidateWorld();

    SceneObject* m_parent = nullptr;
    std::vector<SceneObject*> m_children;

private:
    struct WorldPose {
        Mat4 matrix;
        Quat rotation;
        Vec3 scale;
        std::uint32_t version = 0;
    };

    const WorldPose& World() const {
        if (m_worldIsStale) RefreshWorld();
        return m_world;
    }
    void RefreshWorld() const;

    Vec3 m_localPosition = kZero;
    Quat m_localRotation = kIdentity;
    Vec3 m_localScale = kOne;
    mutable WorldPose m_world;
    mutable bool m_worldIsStale = true;
};

}  // namespace engine
