/*
 * Takes over the drawing of static child renderers. Start switches them off and queues each with
 * its matrix relative to this object; the next Draw merges their models into the cells, which are
 * drawn under the object's current matrix.
 */
#include "engine/render/drawables/StaticBatch.h"

#include "engine/render/drawables/SkinnedMeshRenderer.h"

namespace engine {

void StaticBatch::Draw(DrawList& list) {
    if (!m_unmerged.empty()) {
        // The queue is emptied here, so a renderer that is gone or shows no model by now stays
        // out.
        for (const auto& [renderer, matrix] : std::exchange(m_unmerged, {})) {
            const Model* model = renderer ? renderer->ShownModel() : nullptr;
            if (model) m_cells.Add(model->GetMesh(), matrix, renderer->color, renderer->castShadows);
        }
        m_cells.Commit();
    }
    m_cells.Draw(list, Object().LocalToWorld());
}

void StaticBatch::Start() {
    const Mat4 toLocal = glm::inverse(Object().LocalToWorld());
    for (const Ref<MeshRenderer> renderer : GetComponentsInChildren<MeshRenderer>()) {
        const SceneObject& object = renderer->Object();
        if (!renderer->IsEnabled() || !renderer->materials.empty() || object.Layer() != Object().Layer()) continue;
        if (renderer.As<SkinnedMeshRenderer>()) continue;
        renderer->SetEnabled(false);
        m_unmerged.push_back({renderer, toLocal * object.LocalToWorld()});
    }
}

}  // namespace engine
