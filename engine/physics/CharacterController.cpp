#include "engine/physics/CharacterController.h"

#include "engine/physics/simulation/Probes.h"
#include "engine/physics/simulation/Shape.h"
#include "engine/physics/simulation/Simulation.h"

namespace engine {
namespace {

using physics::Shape;

/// A move is made in strides of at most this share of the radius, so that no surface gets past the capsule's axis.
constexpr float kStrideShare = 0.5f;
/// A longer move is cut short.
constexpr int kMostStrides = 256;
/// How deep it stays in what it touches, so that standing still keeps it grounded.
constexpr float kSkin = 0.002f;
/// Getting out of one obstacle can lead into another.
constexpr int kPushRounds = 3;
/// An edge that pushes more sideways than this is a wall, however low.
constexpr float kLeastStepLift = 0.1f;

}  // namespace

void CharacterController::Describe(Fields<CharacterController>& fields) {
    fields.Extends<CapsuleCollider>();
    fields.Add("slopeLimit", &CharacterController::slopeLimit);
    fields.Add("stepOffset", &CharacterController::stepOffset);
}

void CharacterController::Move(Vec3 motion) {
    if (!Shape::Of(*this)) return;
    const std::vector<const Shape*> obstacles = ObstaclesNear(motion);
    Slide({motion.x, 0, motion.z}, obstacles);
    Slide({0, motion.y, 0}, obstacles);
}

std::vector<const Shape*> CharacterController::ObstaclesNear(Vec3 motion) const {
    const Bounds bounds = WorldBounds();
    const Bounds reach = Bounds::Around(bounds.Center(), bounds.Size() + 2 * (glm::length(motion) + stepOffset));
    const Shape& own = *Shape::Of(*this);
    std::vector<const Shape*> obstacles;
    for (const Shape* shape : own.Home().SyncedShapes()) {
        if (!shape->IsTrigger() && physics::Overlap(reach, shape->WorldBounds()) && own.CanMeet(*shape)) {
            obstacles.push_back(shape);
        }
    }
    return obstacles;
}

void CharacterController::Slide(Vec3 motion, std::span<const Shape* const> obstacles) {
    const float longestStride = Shape::Of(*this)->Geometry().innerRadius * kStrideShare;
    const float strides = std::max(std::ceil(glm::length(motion) / longestStride), 1.0f);
    for (int stride = 0; stride < std::min<float>(strides, kMostStrides); ++stride) {
        m_grounded = false;
        Object().Translate(motion / strides, Space::World);
        for (int round = 0; round < kPushRounds; ++round) {
            const std::uint32_t before = Object().PoseVersion();
            for (const Shape* obstacle : obstacles) PushOutOf(*obstacle);
            if (Object().PoseVersion() == before) break;
        }
        if (m_grounded && motion.y < 0) return;
    }
}

// Ground lifts it straight up, so that it does not creep down slopes. Anything steeper pushes it back and never up.
void CharacterController::PushOutOf(const Shape& obstacle) {
    Shape& own = *Shape::Of(*this);
    own.Sync();
    const std::optional<physics::Penetration> contact = physics::Penetrate(obstacle, own);
    if (!contact) return;

    const Vec3 normal = contact->normal;
    const float feet = own.WorldBounds().min.y;
    const bool isStep = normal.y > kLeastStepLift && obstacle.WorldBounds().max.y <= feet + stepOffset;
    const bool isGround = isStep || Angle(normal, kUp) <= slopeLimit;
    m_grounded |= isGround;

    const float depth = contact->depth - kSkin;
    if (depth <= kSkin) return;
    const Vec3 way = isGround ? kUp : normal.y > 0 ? Normalized(ProjectOnPlane(normal, kUp)) : normal;
    const float distance = depth / std::max(glm::dot(way, normal), kLeastStepLift);
    Object().Translate(way * std::min(distance, own.Geometry().innerRadius), Space::World);
}

}  // namespace engine
