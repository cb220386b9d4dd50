#pragma once

#include "engine/core/Curve.h"
#include "engine/render/drawables/Renderer.h"

#include <deque>

namespace engine {

/// A ribbon behind a moving object. Without a material it is unlit and blended by its alpha.
class TrailRenderer : public Renderer {
public:
    /// How many seconds of game time a point of the trail lasts.
    float time = 1;
    float width = 0.2f;
    /// Factors on `width` and `color`, from the object (0) to the trail's end (1).
    Curve widthOverTrail{{{0, 1}, {1, 0}}};
    Keyed<Color> colorOverTrail;
    float minPointDistance = 0.25f;
    bool emitting = true;

    static void Describe(Fields<TrailRenderer>& fields);

    void Clear() { m_points.clear(); }
    void Draw(DrawList& list) override;

protected:
    void OnDisable() override;

private:
    struct Point {
        Vec3 position;
        float bornAt = 0;
    };

    void LateUpdate() override;

    /// Newest first.
    std::deque<Point> m_points;
};

}  // namespace engine
