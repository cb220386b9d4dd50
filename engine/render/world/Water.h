#pragma once

#include "engine/render/Material.h"
#include "engine/render/drawables/Drawable.h"
#include "engine/render/model/Mesh.h"

namespace engine {

/// A level sheet of rippling water, centred on its object.
class Water : public Drawable {
public:
    Vec2 size{100, 100};
    Color color = Color::Hex(0x2C9CC4);

    static void Describe(Fields<Water>& fields);

    void Draw(DrawList& list) override;

private:
    Mesh m_mesh;
    Asset<Material> m_material;
};

}  // namespace engine
