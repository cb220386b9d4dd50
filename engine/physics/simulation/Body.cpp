/*
 * Ties a `Rigidbody` to a Bullet body that is built on first use and thrown away by `Invalidate`.
 * `BeginStep` rebuilds it if parts have shifted and feeds in gravity and waiting forces; `EndStep`
 * reads back pose and velocity; `PlaceObject` shows a pose between the last two steps.
 * `AdoptOutsideMove` tells a pose set by others from one placed here by the object's pose version.
 * `m_pose` is the object's pose, whereas Bullet's is centred on the mass, so each crossing shifts
 * by `m_centerOfMass`.
 */
#include "engine/physics/simulation/Body.h"

#include "engine/physics/simulation/Shape.h"
#include "engine/physics/simulation/Simulation.h"

namespace engine::physics {
namespace {

/// Smaller differences are the rounding of a change of parent, not a move.
constexpr float kMoveTolerance = 1e-4f;
constexpr float kTurnTolerance = 1e-6f;
// Serves both to notice parts that shift against the body and to decide whether a lone shape is
// centred.
constexpr float kPartTolerance = 5e-3f;

/// A body falls asleep after lingering near one pose. Its speed counts for little: a lying limb twitches, and would
/// keep a whole heap awake.
constexpr float kLingerDistance = 0.08f;
constexpr float kLingerTurn = 0.1f;
constexpr float kSleepSpeed = 1;
constexpr float kSleepTurnRate = 5;

/// The sphere that is swept ahead of a fast body stays clear of the ground it slides on.
constexpr float kSweptShare = 0.8f;
// Bullet takes a mass of 0 to mean a static body.
constexpr float kLightestMass = 1e-4f;
/// Thin limbs spin too easily for the solver to hold them.
constexpr float kJointedInertia = 2;

// The volume of the bounding box, used only to weigh parts against each other: a sphere of radius
// 1 counts 8, like a box of side 2.
float Volume(const btCollisionShape& shape) {
    btVector3 min;
    btVector3 max;
    shape.getAabb(btTransform::getIdentity(), min, max);
    const btVector3 size = max - min;
    return size.x() * size.y() * size.z();
}

}  // namespace

Body::Body(Rigidbody& rigidbody)
    : m_rigidbody(rigidbody),
      m_object(rigidbody.Object()),
      m_simulation(Simulation::Around(m_object)),
      m_pose(Pose::Of(m_object)),
      m_previous(m_pose),
      m_asked(m_pose) {
    NotePlacement();
    m_simulation->Add(*this);
}

Body::~Body() {
    Invalidate();
    m_simulation->Remove(*this);
}

// Gives null for a component that is gone, and for one that has no simulated body, such as a
// kinematic one.
Body* Body::Of(Ref<Rigidbody> rigidbody) {
    const Rigidbody* component = rigidbody.Get();
    return component ? component->m_body.get() : nullptr;
}

const Shape* Body::ShapeAt(const btCollisionObject& native, int child) {
    const btCollisionShape& shape = *native.getCollisionShape();
    if (!shape.isCompound()) return Shape::Behind(shape);
    const auto& compound = static_cast<const btCompoundShape&>(shape);
    // An index out of range, such as -1, falls back to the nearest valid child.
    return Shape::Behind(*compound.getChildShape(std::clamp(child, 0, compound.getNumChildShapes() - 1)));
}

int Body::Depth() const {
    int depth = 0;
    for (Ref<SceneObject> above = m_object.Parent(); above; above = above->Parent()) ++depth;
    return depth;
}

void Body::Invalidate() {
    if (!m_native) return;
    // Unlinking, waking and removal need the native body, so they come before its release. Without
    // the wake, sleeping bodies that rest on this one would stay hanging. The shape goes after the
    // body that points to it.
    m_simulation->Unlink(*this);
    m_simulation->World().WakeAround(*m_native);
    m_simulation->World().removeRigidBody(m_native.get());
    m_native.reset();
    m_ownShape.reset();
    m_parts.clear();
    m_passesThrough.clear();
}

btRigidBody& Body::Native() {
    if (!m_native) Build();
    return *m_native;
}

Vec3 Body::CenterOfMass() {
    // The centre is worked out in `Build`, so a body must exist before it is read.
    Native();
    return m_centerOfMass;
}

void Body::WakeUp() {
    if (m_native) m_native->activate();
}

void Body::Build() {
    m_parts = CollectParts();
    m_centerOfMass = kZero;
    // The shares add up to 1, which makes this a weighted mean: shares of 0.75 at x = 0 and 0.25
    // at x = 4 put the centre at x = 1.
    for (const Part& part : m_parts) m_centerOfMass += part.pose.position * part.share;
    if (m_rigidbody.m_centerOfMass) m_centerOfMass = *m_rigidbody.m_centerOfMass * m_object.WorldScale();

    const float mass = std::max(m_rigidbody.Mass(), kLightestMass);
    // `BuildShape` and `Inertia` both read `m_parts` and `m_centerOfMass`, so these must be
    // settled by now.
    btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, &BuildShape(), ToBullet(Inertia() * mass));
    info.m_startWorldTransform = ToBullet(m_pose.Shifted(m_centerOfMass));
    info.m_linearSleepingThreshold = kSleepSpeed;
    info.m_angularSleepingThreshold = kSleepTurnRate;
    m_native = std::make_unique<btRigidBody>(info);
    // Must be set before the body is added, or Bullet would give it the world's gravity.
    // `BeginStep` sets the body's own.
    m_native->setFlags(BT_DISABLE_WORLD_GRAVITY);

    if (!m_parts.empty()) {
        // One native body has one surface and one swept sphere, so the first part speaks for all.
        const Shape& first = *m_parts.front().shape;
        first.ApplySurface(*m_native);
        m_native->setCcdMotionThreshold(first.Geometry().innerRadius);
        m_native->setCcdSweptSphereRadius(first.Geometry().innerRadius * kSweptShare);
    }
    // A body without parts still moves, but meets nothing.
    const int meets = m_parts.empty() ? 0 : kDynamicGroup | kObstacleGroup;
    m_simulation->World().addRigidBody(m_native.get(), kDynamicGroup, meets);
}

std::vector<Body::Part> Body::CollectParts() const {
    std::vector<Part> parts;
    float volume = 0;
    for (const Ref<Collider> collider : m_rigidbody.Colliders()) {
        Shape& shape = *Shape::Of(*collider);
        if (shape.IsTrigger()) continue;
        shape.Sync();
        const Form& form = shape.Geometry();
        // A shape that is not convex adds neither mass nor contact to a dynamic body.
        if (!form.shape->isConvex()) continue;
        const bool isOnBody = &collider->Object() == &m_object;
        const Pose pose = isOnBody ? Pose{form.center} : shape.WorldPose().RelativeTo(Pose::Of(m_object));
        parts.push_back({&shape, pose, Volume(*form.shape)});
        volume += parts.back().share;
    }
    // Volumes of 6 and 2 become shares of 0.75 and 0.25.
    for (Part& part : parts) part.share /= volume;
    return parts;
}

btCollisionShape& Body::BuildShape() {
    if (m_parts.empty()) return *(m_ownShape = std::make_unique<btEmptyShape>());

    const Part& first = m_parts.front();
    const bool isCentered = AreNear(first.pose.position, m_centerOfMass, kPartTolerance) &&
                            AreNear(first.pose.rotation, kIdentity, kPartTolerance);
    // A lone, centred shape is used directly and stays its collider's; `m_ownShape` remains empty.
    if (m_parts.size() == 1 && isCentered) return *first.shape->Geometry().shape;

    auto compound = std::make_unique<btCompoundShape>(/*enableDynamicAabbTree=*/false);
    for (const Part& part : m_parts) {
        // Bullet takes a body's origin for its centre of mass, so the children are placed relative
        // to that centre. The compound does not own them.
        compound->addChildShape(ToBullet(part.pose.RelativeTo({m_centerOfMass})), part.shape->Geometry().shape.get());
    }
    return *(m_ownShape = std::move(compound));
}

// For a mass of 1, about the object's axes.
Vec3 Body::Inertia() const {
    // Bullet treats an inertia of 0 as infinite, so no torque turns the body.
    if (m_rigidbody.m_freezeRotation) return kZero;
    if (m_parts.empty()) return kOne;
    Vec3 inertia = kZero;
    for (const Part& part : m_parts) {
        btVector3 own;
        part.shape->Geometry().shape->calculateLocalInertia(part.share, own);
        const glm::mat3 turn = glm::mat3_cast(part.pose.rotation);
        const Vec3 arm = part.pose.position - m_centerOfMass;
        // Turns the part's own inertia into the object's axes, keeping only the diagonal, and adds
        // the effect of its distance from the centre. An arm of (2, 0, 0) with a share of 0.5 adds
        // (0, 2, 2).
        inertia += glm::matrixCompMult(turn, turn) * FromBullet(own) + (glm::dot(arm, arm) - arm * arm) * part.share;
    }
    return inertia;
}

void Body::SteadyForJoint() {
    btRigidBody& native = Native();
    const Vec3 inertia = Inertia() * native.getMass();
    // Each axis gets twice the largest value: (1, 2, 4) becomes (8, 8, 8). A frozen rotation stays
    // at 0. A rebuild loses this, so it must be applied again.
    const float steadied = std::max({inertia.x, inertia.y, inertia.z}) * kJointedInertia;
    native.setMassProps(native.getMass(), ToBullet(Vec3(steadied)));
    native.updateInertiaTensor();
}

bool Body::PassesThrough(Ref<Rigidbody> other) const {
    return std::ranges::find(m_passesThrough, other) != m_passesThrough.end();
}

void Body::AdoptOutsideMove() {
    if (m_object.PoseVersion() == m_placedVersion) return;
    const Pose found = Pose::Of(m_object);
    const Pose before = m_pose;
    // Compared with the pose last placed, not with `m_pose`, as the object may be shown between
    // two steps.
    if (!AreNear(found.position, m_placed.position, kMoveTolerance)) {
        // Moves the previous pose by the same amount, so blending does not sweep across the jump:
        // with previous 1 and current 2, a move to 10 gives 9 and 10. It needs the old `m_pose`,
        // so it comes first.
        m_previous.position += found.position - m_pose.position;
        m_asked.position = m_pose.position = found.position;
    }
    if (!AreNear(found.rotation, m_placed.rotation, kTurnTolerance)) {
        m_asked.rotation = m_previous.rotation = m_pose.rotation = glm::normalize(found.rotation);
    }
    NotePlacement();
    if (!m_native || m_pose == before) return;
    // Wakes the neighbours at the old place, before the body leaves it.
    m_simulation->World().WakeAround(*m_native);
    m_native->setCenterOfMassTransform(ToBullet(m_pose.Shifted(m_centerOfMass)));
}

bool Body::HavePartsMoved() const {
    return std::ranges::any_of(m_parts, [this](const Part& part) {
        // Parts on the body's own object move with it.
        if (&part.shape->Owner().Object() == &m_object) return false;
        const Pose now = part.shape->WorldPose().RelativeTo(Pose::Of(m_object));
        return !AreNear(now.position, part.pose.position, kPartTolerance) ||
               !AreNear(now.rotation, part.pose.rotation, kPartTolerance);
    });
}

void Body::BeginStep(float seconds, Vec3 gravity) {
    if (HavePartsMoved()) Invalidate();
    btRigidBody& native = Native();
    native.setGravity(ToBullet(m_rigidbody.UsesGravity() ? gravity : kZero));
    m_awakeInStep = native.isActive();
    if (m_awakeInStep) ApplyPending(seconds);
    // Taken after the forces are in and before the step's contacts change it.
    m_approachVelocity = m_rigidbody.Velocity();
}

void Body::ApplyPending(float seconds) {
    using enum ForceMode;
    Rigidbody& body = m_rigidbody;
    auto& [linear, angular] = body.m_velocity;

    const Vec3 impulse = body.Pending(Impulse).linear + body.Pending(Force).linear * seconds;
    // A force of 10 over 0.02 seconds on a mass of 2 adds 0.1.
    linear += impulse * m_native->getInvMass();
    linear += body.Pending(VelocityChange).linear + body.Pending(Acceleration).linear * seconds;
    // Dividing, unlike subtracting a share, cannot reverse the motion however large the drag.
    linear /= 1 + body.Drag() * seconds;

    const Vec3 twist = body.Pending(Impulse).angular + body.Pending(Force).angular * seconds;
    angular += FromBullet(m_native->getInvInertiaTensorWorld() * ToBullet(twist));
    angular += body.Pending(VelocityChange).angular + body.Pending(Acceleration).angular * seconds;
    // A limit of 0 also removes spin that was added directly, which infinite inertia alone would
    // let through.
    angular = ClampLength(angular / (1 + body.AngularDrag() * seconds),
                          body.m_freezeRotation ? 0 : body.m_maxAngularVelocity);

    body.m_pending = {};
    m_native->setLinearVelocity(ToBullet(linear));
    m_native->setAngularVelocity(ToBullet(angular));
}

void Body::EndStep() {
    // Set even for a sleeping body, whose two poses then agree and need no blending.
    m_previous = m_pose;
    if (!m_awakeInStep && !m_native->isActive()) return;
    m_pose = FromBullet(m_native->getWorldTransform()).Shifted(-m_centerOfMass);
    m_rigidbody.m_velocity = {FromBullet(m_native->getLinearVelocity()), FromBullet(m_native->getAngularVelocity())};

    // Measured from a kept pose, not from the last step, so a steady creep still counts as motion:
    // at 0.03 a step, the third step passes 0.08 and restarts Bullet's sleep timer.
    if (AreNear(m_pose.position, m_lingering.position, kLingerDistance) &&
        AreNear(m_pose.rotation, m_lingering.rotation, kLingerTurn)) {
        return;
    }
    m_lingering = m_pose;
    m_native->setDeactivationTime(0);
}

void Body::PlaceObject(float fraction) {
    Pose pose = m_pose;
    if (fraction < 1 && m_previous != m_pose) {
        // A fraction of 0.25 between x = 2 and x = 6 shows the object at x = 3.
        pose = {Lerp(m_previous.position, m_pose.position, fraction),
                Lerp(m_previous.rotation, m_pose.rotation, fraction)};
    }
    // Compares with the pose asked for, since the one read back may differ by rounding. Skipping
    // the call leaves a resting object's version alone.
    if (pose == m_asked && m_object.PoseVersion() == m_placedVersion) return;
    m_asked = pose;
    m_object.SetPose(pose.position, pose.rotation);
    NotePlacement();
}

void Body::NotePlacement() {
    // Reads the pose back rather than keeping the one asked for, so rounding in the object's
    // transform is not taken for an outside move.
    m_placed = Pose::Of(m_object);
    m_placedVersion = m_object.PoseVersion();
}

}  // namespace engine::physics
