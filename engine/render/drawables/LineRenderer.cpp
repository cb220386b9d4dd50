/*
 * Builds a ribbon afresh from its points at each draw. Local points go through the object's
 * transform and so follow it, but `width` is passed on as it is, whatever the object's scale.
 */
#include "engine/render/drawables/LineRenderer.h"

#include "engine/render/drawables/DrawList.h"

namespace engine {

void LineRenderer::Describe(Fields<LineRenderer>& fields) {
    fields.Extends<Renderer>();
    fields.Add("positions", &LineRenderer::positions);
    fields.Add("useWorldSpace", &LineRenderer::useWorldSpace);
    fields.Add("width", &LineRenderer::width);
}

void LineRenderer::Draw(DrawList& list) {
    std::vector<RibbonPoint> ribbon;
    for (const Vec3& position : positions) {
        ribbon.push_back({useWorldSpace ? position : Object().TransformPoint(position), width, color});
    }
    list.AddRibbon(ribbon, RibbonMaterial());
}

}  // namespace engine
