/*
 * Lists the material's authored fields, provides two shared presets and sets textures by slot
 * name. The slot names are the same constants under which the textures are authored.
 */
#include "engine/render/Material.h"

#include <stdexcept>

namespace engine {

void Material::Describe(Fields<Material>& fields) {
    fields.Add("color", &Material::color);
    fields.Add(kMainTex, &Material::mainTexture);
    fields.Add(kBumpMap, &Material::bumpMap);
    fields.Add("tiling", &Material::tiling);
    fields.Add("offset", &Material::offset);
    fields.Add("blend", &Material::blend);
    fields.Add("lit", &Material::lit);
    fields.Add("gloss", &Material::gloss);
    fields.Add("doubleSided", &Material::doubleSided);
    fields.Add("depthTest", &Material::depthTest);
    fields.Add("renderQueue", &Material::renderQueue);
}

// Built on the first call and kept until the program ends, so draws may hold a pointer to it.
const Material& Material::Default() {
    static const Material material;
    return material;
}

const Material& Material::UnlitTransparent() {
    static const Material material{.blend = Blend::Alpha, .lit = false};
    return material;
}

void Material::SetTexture(std::string_view slot, Asset<Texture> texture) {
    // Checked first, because the choice below would take every other name for the bump map.
    if (slot != kMainTex && slot != kBumpMap) throw std::invalid_argument("no texture slot " + std::string(slot));
    (slot == kMainTex ? mainTexture : bumpMap) = std::move(texture);
}

}  // namespace engine
