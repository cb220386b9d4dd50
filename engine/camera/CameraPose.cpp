/*
 * Blends rotations one Euler angle at a time, so a roll of 0 at both ends stays 0 between them,
 * and shakes a pose along its own axes.
 */
#include "engine/camera/CameraPose.h"

namespace engine {

CameraPose CameraPose::Blend(const CameraPose& from, const CameraPose& to, float t) {
    const Vec3 a = EulerAngles(from.rotation);
    const Vec3 b = EulerAngles(to.rotation);
    return {Lerp(from.position, to.position, t),
            Euler(LerpAngle(a.x, b.x, t), LerpAngle(a.y, b.y, t), LerpAngle(a.z, b.z, t)),
            Lerp(from.fieldOfView, to.fieldOfView, t)};
}

void CameraPose::Shake(Vec3 offset, Vec3 degrees) {
    // The offset is turned by the rotation from before the shake, so this line has to come first.
    position += rotation * offset;
    rotation = rotation * Euler(degrees);
}

}  // namespace engine
