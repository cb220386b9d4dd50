#pragma once

#include "engine/assets/Describe.h"
#include "engine/path/Spline.h"
#include "engine/scene/Component.h"

#include <vector>

namespace engine {

/// A way through waypoints, for path movers and camera dollies. The waypoints are the object's children, in order. The
/// way moves and turns with the object.
class WaypointPath : public Component {
public:
    /// Stands in for the children where the waypoints carry nothing; in the object's own space.
    std::vector<Vec3> points;
    Spline::Shape shape = Spline::Shape::Curved;
    /// The last waypoint leads back to the first.
    bool closed = false;

    static void Describe(Fields<WaypointPath>& fields);

    /// None for a path of bare `points`.
    std::vector<Ref<SceneObject>> Waypoints() const;

    /// The way as it is laid out now, in world units, relative to the object's position and rotation.
    Spline BuildSpline() const;
    SplinePoint ToWorld(SplinePoint onSpline) const;
};

}  // namespace engine
