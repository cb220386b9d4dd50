/*
 * Bounds a moved box by summing, for each axis, how far the matrix's scaled columns reach around
 * the moved center.
 */
#include "engine/core/Geometry.h"

namespace engine {

Bounds Bounds::Transformed(const Mat4& matrix) const {
    const Vec3 size = Size();
    Vec3 movedSize = kZero;
    for (int axis = 0; axis < 3; ++axis) movedSize += glm::abs(Vec3(matrix[axis])) * size[axis];
    return Around(Vec3(matrix * Vec4(Center(), 1)), movedSize);
}

}  // namespace engine
