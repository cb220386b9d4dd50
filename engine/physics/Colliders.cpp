/*
 * Turns the settings of each kind of collider, together with a scale, into the form the simulation
 * works with. Dimensions that were never set are derived from the bounds of the model on the
 * object's own renderer at each call, so they follow a change of model once the form is rebuilt.
 * Setters that affect the form store the value first and then call Reshape, since the new shape
 * must find it in place.
 */
#include "engine/physics/Colliders.h"

#include "engine/physics/Rigidbody.h"
#include "engine/physics/simulation/Form.h"
#include "engine/render/drawables/MeshRenderer.h"
#include "engine/render/world/Terrain.h"

namespace engine {
namespace {

using physics::Form;

Asset<Model> OwnModel(const SceneObject& object) {
    const MeshRenderer* renderer = object.FindComponent<MeshRenderer>();
    return renderer ? renderer->model : nullptr;
}

float Largest(Vec3 v) {
    return std::max({std::abs(v.x), std::abs(v.y), std::abs(v.z)});
}

float Along(Vec3 v, Axis axis) {
    return std::abs(v[static_cast<int>(axis)]);
}

float Across(Vec3 v, Axis axis) {
    // Clears the axis in the local copy, so that only the other two count: (1, 5, 2) across Y
    // gives 2.
    v[static_cast<int>(axis)] = 0;
    return Largest(v);
}

}  // namespace

void PrimitiveCollider::Describe(Fields<PrimitiveCollider>& fields) {
    fields.Extends<Collider>();
    fields.Add("center", &PrimitiveCollider::m_center);
}

Vec3 PrimitiveCollider::Center() const {
    // The fallback is evaluated even when a centre is set, so the model is looked up either way.
    return m_center.value_or(FitsModel() ? ModelBounds().Center() : kZero);
}

void PrimitiveCollider::SetCenter(Vec3 center) {
    m_center = center;
    Reshape();
}

Bounds PrimitiveCollider::ModelBounds() const {
    const Asset<Model> model = OwnModel(Object());
    // Without a model, a unit cube stands in: an unset sphere then has radius 0.5 and an unset
    // capsule height 1.
    return model ? model->GetMesh().bounds : Bounds::Around(kZero, kOne);
}

void BoxCollider::Describe(Fields<BoxCollider>& fields) {
    fields.Extends<PrimitiveCollider>();
    fields.Add("size", &BoxCollider::m_size);
}

Vec3 BoxCollider::Size() const {
    return m_size.value_or(ModelBounds().Size());
}

void BoxCollider::SetSize(Vec3 size) {
    m_size = size;
    Reshape();
}

Form BoxCollider::BuildForm(Vec3 scale) const {
    return Form::Box(Center() * scale, Size() * scale);
}

void SphereCollider::Describe(Fields<SphereCollider>& fields) {
    fields.Extends<PrimitiveCollider>();
    fields.Add("radius", &SphereCollider::m_radius);
}

float SphereCollider::Radius() const {
    // Half the longest side: bounds of 2 by 4 by 6 give radius 3.
    return m_radius.value_or(Largest(ModelBounds().Size()) / 2);
}

void SphereCollider::SetRadius(float radius) {
    m_radius = radius;
    Reshape();
}

Form SphereCollider::BuildForm(Vec3 scale) const {
    // A sphere cannot stretch, so the largest scale applies all round: radius 0.5 under scale (1,
    // 2, -3) becomes 1.5. The centre still scales by axis.
    return Form::Sphere(Center() * scale, Radius() * Largest(scale));
}

void CapsuleCollider::Describe(Fields<CapsuleCollider>& fields) {
    fields.Extends<PrimitiveCollider>();
    fields.Add("radius", &CapsuleCollider::m_radius);
    fields.Add("height", &CapsuleCollider::m_height);
    fields.Add("direction", &CapsuleCollider::m_direction);
}

float CapsuleCollider::Radius() const {
    return m_radius.value_or(Across(ModelBounds().Size(), m_direction) / 2);
}

void CapsuleCollider::SetRadius(float radius) {
    m_radius = radius;
    Reshape();
}

float CapsuleCollider::Height() const {
    return m_height.value_or(Along(ModelBounds().Size(), m_direction));
}

void CapsuleCollider::SetHeight(float height) {
    m_height = height;
    Reshape();
}

void CapsuleCollider::SetDirection(Axis direction) {
    // A radius or height that was not set is measured along this axis, so both can change with it.
    m_direction = direction;
    Reshape();
}

Form CapsuleCollider::BuildForm(Vec3 scale) const {
    // Radius 0.5 and height 2 along Y under scale (2, 3, 1) become radius 1 and height 6.
    return Form::Capsule(Center() * scale, Radius() * Across(scale, m_direction), Height() * Along(scale, m_direction),
                         m_direction);
}

void MeshCollider::Describe(Fields<MeshCollider>& fields) {
    fields.Extends<Collider>();
    fields.Add("model", &MeshCollider::m_model);
    fields.Add("convex", &MeshCollider::m_convex);
}

void MeshCollider::SetConvex(bool convex) {
    m_convex = convex;
    Reshape();
}

Form MeshCollider::BuildForm(Vec3 scale) const {
    const Asset<Model> model = m_model ? m_model : OwnModel(Object());
    // A box keeps the collider usable when there is no model or the mesh has no triangles.
    if (!model || model->GetMesh().TriangleCount() == 0) return Form::Box(kZero, scale);
    const Ref<Rigidbody> body = AttachedRigidbody();
    const bool isDynamic = body && !body->IsKinematic();
    // A body that is not kinematic gets the hull even with `convex` off. The choice is made as the
    // form is built, so a later change of the body's state needs a Reshape to take effect.
    return m_convex || isDynamic ? Form::Hull(model, scale) : Form::Triangles(model, scale);
}

void TerrainCollider::Awake() {
    if (!GetComponent<Terrain>()) throw MissingReference(TypeName<Terrain>());
}

Form TerrainCollider::BuildForm(Vec3 scale) const {
    const Ref<Terrain> terrain = GetComponent<Terrain>();
    // Awake insists on a terrain, but this handles one that is gone by now. The ground uses the
    // grid as it is, without the scale.
    return terrain ? Form::Ground(terrain->Grid()) : Form::Box(kZero, scale);
}

}  // namespace engine
