/*
 * Carries and drives a rigid body by pushing it where a ray from each wheel meets the ground. The
 * controls are only stored when set; the next fixed step reads them and adds spring, sideways and
 * drive accelerations wheel by wheel. That step also records how far each wheel hangs, which the
 * frame update uses to pose the visible wheels. Before the start has found the body and measured
 * the rest poses, neither has anything to work on.
 */
#include "engine/physics/vehicle/CarController.h"

#include "engine/core/Time.h"
#include "engine/physics/Physics.h"

namespace engine {
namespace {

/// The share of critical damping in the springs.
constexpr float kDampingRatio = 0.6f;
/// How fast, per second, the tyres work off a slip or an excess of speed.
constexpr float kResponse = 15;
/// Tyre forces act this share of the way from the ground up to the centre of mass, which keeps the car from tipping.
constexpr float kForceLift = 0.7f;
constexpr float kFullTurn = 360;

// Skips hits on the car's own colliders, which the ray may meet before the ground. The first other
// hit counts, so the hits must come nearest first.
std::optional<RaycastHit> GroundUnder(Ray ray, float reach, const SceneObject& car) {
    for (const RaycastHit& hit : Physics::RaycastAll(ray, reach, Physics::kDefaultRayMask, Triggers::Ignore)) {
        if (!hit.collider->Object().IsUnder(car)) return hit;
    }
    return std::nullopt;
}

}  // namespace

void CarController::Describe(Fields<CarController>& fields) {
    fields.Add("wheels", &CarController::wheels);
    fields.Add("wheelRadius", &CarController::wheelRadius);
    fields.Add("suspensionTravel", &CarController::suspensionTravel);
    fields.Add("topSpeed", &CarController::topSpeed);
    fields.Add("acceleration", &CarController::acceleration);
    fields.Add("braking", &CarController::braking);
    fields.Add("grip", &CarController::grip);
    fields.Add("maxSteerAngle", &CarController::maxSteerAngle);
}

void CarController::Move(float steering, float throttle, float brake) {
    m_steering = std::clamp(steering, -1.0f, 1.0f);
    m_throttle = std::clamp(throttle, -1.0f, 1.0f);
    m_brake = Clamp01(brake);
}

float CarController::CurrentSpeed() const {
    return m_body ? glm::dot(m_body->Velocity(), Object().Forward()) : 0;
}

void CarController::Start() {
    m_body = GetComponent<Rigidbody>();
    const float middle = m_body->CenterOfMass().z;
    for (const Ref<SceneObject> wheel : wheels) {
        const Vec3 hub = Object().InverseTransformPoint(wheel->Position());
        m_wheels.push_back({wheel, hub, glm::conjugate(Object().Rotation()) * wheel->Rotation(), hub.z > middle});
    }
}

void CarController::FixedUpdate() {
    if (!m_body || m_body->IsKinematic()) return;
    // A destroyed or detached wheel is dropped for good. The others do not take over its share,
    // since the push is divided by the size of `wheels`.
    std::erase_if(m_wheels, [this](const Wheel& wheel) { return !wheel.object || !wheel.object->IsUnder(Object()); });
    for (Wheel& wheel : m_wheels) PushFromGround(wheel);
}

// The springs are as stiff as it takes to carry the car at the middle of their travel.
void CarController::PushFromGround(Wheel& wheel) {
    const Vec3 up = Object().Up();
    const float slack = suspensionTravel / 2;
    const Ray ray{Object().TransformPoint(wheel.hub) + up * wheelRadius, -up};
    const std::optional<RaycastHit> ground = GroundUnder(ray, 2 * wheelRadius + slack, Object());
    // The ray starts a radius above the hub, so a wheel that just touches at drop 0 measures two
    // radii. With the defaults, a distance of 0.85 gives a drop of 0.05, within -0.125 to 0.125.
    wheel.drop = ground ? std::max(ground->distance - 2 * wheelRadius, -slack) : slack;
    if (!ground) return;

    const Vec3 velocity = m_body->PointVelocity(ground->point);
    // At drop 0 the spring gives stiffness * slack, which is exactly gravity; fully compressed it
    // gives twice that. `suspensionTravel` must be above 0, as slack divides here.
    const float stiffness = glm::length(Physics::Gravity()) / slack;
    const float damping = 2 * kDampingRatio * std::sqrt(stiffness);
    const float lift = std::max(stiffness * (slack - wheel.drop) - damping * glm::dot(velocity, ground->normal), 0.0f);

    const Vec3 ahead = Normalized(ProjectOnPlane(SteerRotation(wheel) * kForward, ground->normal));
    const Vec3 side = glm::cross(ground->normal, ahead);
    // Works against the slip up to `grip`: by default a slip of 0.5 gives 7.5, and from 0.8 on it
    // stays at 12.
    const float hold = std::clamp(-glm::dot(velocity, side) * kResponse, -grip, grip);
    const Vec3 push = ground->normal * lift + side * hold + ahead * DriveAcceleration(glm::dot(velocity, ahead));

    const float height = glm::dot(m_body->WorldCenterOfMass() - ground->point, up);
    m_body->AddForceAtPosition(push / static_cast<float>(wheels.size()), ground->point + up * height * kForceLift,
                               ForceMode::Acceleration);
}

float CarController::DriveAcceleration(float speed) const {
    // Fades near standstill so that braking does not throw the car backwards: by default full
    // braking gives -12 at speed 10 but -6 at 0.4.
    const float brake = std::clamp(-speed * kResponse, -braking, braking) * m_brake;
    const float mostBackward = std::min((-topSpeed - speed) * kResponse, braking);
    // With a top speed of 15, a speed of 14.8 leaves 3 of the throttle's 6, and a speed of 20
    // gives -12, no harder than braking.
    const float mostForward = std::max((topSpeed - speed) * kResponse, -braking);
    return std::min(std::max(m_throttle * acceleration + brake, mostBackward), mostForward);
}

Quat CarController::SteerRotation(const Wheel& wheel) const {
    return Object().Rotation() * AngleAxis(wheel.steers ? m_steering * maxSteerAngle : 0, kUp);
}

void CarController::LateUpdate() {
    const float rolled = CurrentSpeed() * Time::Delta() / wheelRadius * kRadToDeg;
    for (Wheel& wheel : m_wheels) {
        if (!wheel.object || !wheel.object->IsUnder(Object())) continue;
        wheel.roll = Repeat(wheel.roll + rolled, kFullTurn);
        // Read from the right: the rest pose, the roll about the axle, then the steering, so that
        // a steered wheel still rolls about its own axle.
        wheel.object->SetPose(Object().TransformPoint(wheel.hub) - Object().Up() * wheel.drop,
                              SteerRotation(wheel) * AngleAxis(wheel.roll, kRight) * wheel.restRotation);
    }
}

}  // namespace engine
