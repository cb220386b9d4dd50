// The kinds of collider. Sizes are in the object's own space. One that is given no size fits the object's own model or,
// without a model, a unit cube.
#pragma once

#include "engine/assets/Assets.h"
#include "engine/physics/Collider.h"

#include <optional>

namespace engine {

class Model;

enum class Axis { X, Y, Z };

/// What box, sphere and capsule share: a place on their object.
class PrimitiveCollider : public Collider {
public:
    static void Describe(Fields<PrimitiveCollider>& fields);

    /// Unless set: the model's middle for a collider that fits the model, else the object's origin.
    Vec3 Center() const;
    void SetCenter(Vec3 center);

protected:
    Bounds ModelBounds() const;

private:
    virtual bool FitsModel() const = 0;

    std::optional<Vec3> m_center;
};

class BoxCollider : public PrimitiveCollider {
public:
    static void Describe(Fields<BoxCollider>& fields);

    Vec3 Size() const;
    void SetSize(Vec3 size);

private:
    bool FitsModel() const override { return !m_size; }
    physics::Form BuildForm(Vec3 scale) const override;

    std::optional<Vec3> m_size;
};

class SphereCollider : public PrimitiveCollider {
public:
    static void Describe(Fields<SphereCollider>& fields);

    float Radius() const;
    void SetRadius(float radius);

private:
    bool FitsModel() const override { return !m_radius; }
    physics::Form BuildForm(Vec3 scale) const override;

    std::optional<float> m_radius;
};

class CapsuleCollider : public PrimitiveCollider {
public:
    static void Describe(Fields<CapsuleCollider>& fields);

    float Radius() const;
    void SetRadius(float radius);
    /// From tip to tip.
    float Height() const;
    void SetHeight(float height);
    void SetDirection(Axis direction);

private:
    bool FitsModel() const override { return !m_radius && !m_height; }
    physics::Form BuildForm(Vec3 scale) const override;

    std::optional<float> m_radius;
    std::optional<float> m_height;
    Axis m_direction = Axis::Y;
};

/// A model's own triangles, or their convex hull. On a dynamic body it is always the hull.
class MeshCollider : public Collider {
public:
    static void Describe(Fields<MeshCollider>& fields);

    void SetConvex(bool convex);

private:
    physics::Form BuildForm(Vec3 scale) const override;

    Asset<Model> m_model;  // the object's own when empty
    bool m_convex = false;
};

/// The ground of the `Terrain` on its object.
class TerrainCollider : public Collider {
private:
    void Awake() override;
    physics::Form BuildForm(Vec3 scale) const override;
};

}  // namespace engine
