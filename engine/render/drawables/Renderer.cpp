/*
 * Holds the materials that renderers draw with, and fills gaps in the list when one is asked for.
 */
#include "engine/render/drawables/Renderer.h"

namespace engine {

void Renderer::Describe(Fields<Renderer>& fields) {
    fields.Add("materials", &Renderer::materials);
    fields.Add("color", &Renderer::color);
    fields.Add("castShadows", &Renderer::castShadows);
}

Material& Renderer::SharedMaterial(int index) {
    // A negative index passes the first test and makes `at` throw.
    if (index >= std::ssize(materials) || !materials.at(index)) SetMaterial(std::make_shared<Material>(), index);
    return *materials[index];
}

void Renderer::SetMaterial(Asset<Material> material, int index) {
    // Setting index 2 of an empty list leaves 0 and 1 null.
    if (index >= std::ssize(materials)) materials.resize(index + 1);
    materials.at(index) = std::move(material);
}

const Material& Renderer::RibbonMaterial() const {
    return !materials.empty() && materials[0] ? *materials[0] : Material::UnlitTransparent();
}

}  // namespace engine
