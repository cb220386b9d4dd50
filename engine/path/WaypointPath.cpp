/*
 * Lays out waypoints as a spline and brings its points into world space. Scale is baked in by
 * BuildSpline, while position and rotation are applied in ToWorld, so a spline already built still
 * follows a moving object.
 */
#include "engine/path/WaypointPath.h"

namespace engine {

void WaypointPath::Describe(Fields<WaypointPath>& fields) {
    fields.Add("points", &WaypointPath::points);
    fields.Add("shape", &WaypointPath::shape);
    fields.Add("closed", &WaypointPath::closed);
}

std::vector<Ref<SceneObject>> WaypointPath::Waypoints() const {
    // A single bare point is enough to make the children be ignored.
    return points.empty() ? Object().ChildrenCopy() : std::vector<Ref<SceneObject>>();
}

Spline WaypointPath::BuildSpline() const {
    std::vector<Vec3> laidOut = points;
    for (const Ref<SceneObject> waypoint : Waypoints()) laidOut.push_back(waypoint->LocalPosition());
    for (Vec3& point : laidOut) point *= Object().WorldScale();
    return {std::move(laidOut), shape, closed};
}

SplinePoint WaypointPath::ToWorld(SplinePoint onSpline) const {
    const Quat rotation = Object().Rotation();
    return {Object().Position() + rotation * onSpline.position, rotation * onSpline.direction};
}

}  // namespace engine
