/*
 * Builds a model's mesh and bone ranges from its root part, and keeps that part so that recoloured
 * copies can be built from it later.
 */
#include "engine/render/model/Model.h"

#include "engine/render/model/ModelBuilder.h"

namespace engine {

Asset<Model> Model::Recolored(const ColorNames& colors) const {
    if (const auto known = m_recolored.find(colors); known != m_recolored.end()) return known->second;
    auto model = std::make_shared<Model>();
    model->m_root = m_root;
    model->Build(colors, LoadContext("colors"));
    // Stored only after Build has succeeded, so a set that failed is tried again.
    return m_recolored[colors] = model;
}

void Model::Build(const ColorNames& colors, const LoadContext& context) {
    ModelBuilder builder;
    builder.Add(*m_root, colors, context);
    builder.Finish(m_mesh, m_bones);
}

void Codec<Model>::Load(Model& target, const Value& value, const LoadContext& context) {
    target = {};
    target.m_root = std::make_shared<ModelPart>(FromValue<ModelPart>(value, context));
    target.Build({}, context);
}

}  // namespace engine
