#pragma once

#include "engine/render/drawables/Renderer.h"

namespace engine {

/// A ribbon through given points. Without a material it is unlit and blended by its alpha.
class LineRenderer : public Renderer {
public:
    std::vector<Vec3> positions;
    bool useWorldSpace = true;
    float width = 0.05f;

    static void Describe(Fields<LineRenderer>& fields);

    void Draw(DrawList& list) override;
};

}  // namespace engine
