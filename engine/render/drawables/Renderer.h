#pragma once

#include "engine/render/Material.h"
#include "engine/render/drawables/Drawable.h"

namespace engine {

/// Something drawn with materials.
class Renderer : public Drawable {
public:
    /// One for each "material" number of the model; the default material stands in for any that is missing. They are
    /// shared with everything else that uses the same assets.
    std::vector<Asset<Material>> materials;
    /// Tints this renderer alone; an alpha below 1 fades it.
    Color color;
    bool castShadows = true;

    static void Describe(Fields<Renderer>& fields);

    /// The material at that index, to change for all who share it. A missing one is created for this renderer alone.
    Material& SharedMaterial(int index = 0);
    void SetMaterial(Asset<Material> material, int index = 0);

protected:
    /// The first material, or else an unlit, transparent one.
    const Material& RibbonMaterial() const;
};

}  // namespace engine
