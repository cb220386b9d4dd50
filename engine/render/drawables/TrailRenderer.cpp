/*
 * Records where the object has been and draws that path as a ribbon. LateUpdate adds points at the
 * front of the queue and drops expired ones from the back, which works because they lie in order
 * of birth; Draw builds the ribbon from the object backwards.
 */
#include "engine/render/drawables/TrailRenderer.h"

#include "engine/core/Time.h"
#include "engine/render/drawables/DrawList.h"

namespace engine {

void TrailRenderer::Describe(Fields<TrailRenderer>& fields) {
    fields.Extends<Renderer>();
    fields.Add("time", &TrailRenderer::time);
    fields.Add("width", &TrailRenderer::width);
    fields.Add("widthOverTrail", &TrailRenderer::widthOverTrail);
    fields.Add("colorOverTrail", &TrailRenderer::colorOverTrail);
    fields.Add("minPointDistance", &TrailRenderer::minPointDistance);
    fields.Add("emitting", &TrailRenderer::emitting);
}

void TrailRenderer::Draw(DrawList& list) {
    if (m_points.empty() || time <= 0) return;
    std::vector<RibbonPoint> ribbon;
    const auto add = [&](Vec3 position, float age) {
        // With a time of 2, a point 0.5 seconds old has a share of 0.25.
        const float share = Clamp01(age / time);
        ribbon.push_back({position, width * widthOverTrail.Evaluate(share, 1), color * colorOverTrail.Evaluate(share)});
    };
    // The newest point lags behind the object until minPointDistance is reached, so the ribbon
    // starts at the object itself.
    if (emitting && Object().Position() != m_points.front().position) add(Object().Position(), 0);
    for (const Point& point : m_points) add(point.position, Time::Now() - point.bornAt);
    list.AddRibbon(ribbon, RibbonMaterial());
}

void TrailRenderer::OnDisable() {
    Renderer::OnDisable();
    Clear();
}

void TrailRenderer::LateUpdate() {
    const Vec3 position = Object().Position();
    if (emitting && (m_points.empty() || glm::distance(position, m_points.front().position) >= minPointDistance)) {
        m_points.push_front({position, Time::Now()});
    }
    while (!m_points.empty() && Time::Now() - m_points.back().bornAt >= time) m_points.pop_back();
}

}  // namespace engine
