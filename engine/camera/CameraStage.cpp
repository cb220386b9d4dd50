/*
 * Closes gaps by a share that depends on elapsed time, so damping comes out the same at different
 * frame rates.
 */
#include "engine/camera/CameraStage.h"

namespace engine {

namespace {
constexpr float kGapLeftAfterDamping = 0.01f;
}

float CameraStep::CatchUp(float damping) const {
    // With a damping of 0.5 and a delta of 0.25 this closes 0.9 of the gap; a second such step
    // leaves 0.01 of it.
    return fresh || damping <= 0 ? 1 : 1 - std::pow(kGapLeftAfterDamping, delta / damping);
}

Vec3 CameraStep::Damp(Vec3 current, Vec3 wanted, Quat frame, Vec3 damping) const {
    // The gap is measured along the axes of `frame`, which must be a unit quaternion for its
    // conjugate to undo it.
    const Vec3 gap = glm::conjugate(frame) * (wanted - current);
    const Vec3 closed(CatchUp(damping.x), CatchUp(damping.y), CatchUp(damping.z));
    return wanted - frame * (gap * (kOne - closed));
}

}  // namespace engine
