/*
 * Draws a model, recoloured when colours are set. The recoloured copy is cached with the model it
 * came from, so assigning another `model` renews it at the next `ShownModel`, which `Awake` and
 * `Draw` both call.
 */
#include "engine/render/drawables/MeshRenderer.h"

#include "engine/render/drawables/DrawList.h"

namespace engine {

void MeshRenderer::Describe(Fields<MeshRenderer>& fields) {
    fields.Extends<Renderer>();
    fields.Add("model", &MeshRenderer::model);
    fields.Add("colors", &MeshRenderer::m_colors);
}

const Model* MeshRenderer::ShownModel() {
    if (!model || m_colors.empty()) return model.get();
    if (m_recoloredFrom != model) {
        m_recolored = model->Recolored(m_colors);
        m_recoloredFrom = model;
    }
    return m_recolored.get();
}

void MeshRenderer::SetColors(ColorNames colors) {
    m_colors = std::move(colors);
    // The new colours apply to the same model, so the cached copy must be forgotten.
    m_recoloredFrom = nullptr;
}

Bounds MeshRenderer::WorldBounds() {
    return (model ? model->GetMesh().bounds : Bounds{}).Transformed(Object().LocalToWorld());
}

void MeshRenderer::Draw(DrawList& list) {
    if (const Model* shown = ShownModel()) {
        list.AddMesh(shown->GetMesh(), Object().LocalToWorld(), materials, {color, castShadows});
    }
}

}  // namespace engine
