/*
 * Draws a flat rectangle of water from one quad, whose mesh and material are built on the first
 * draw and kept.
 */
#include "engine/render/world/Water.h"

#include "engine/render/drawables/DrawList.h"

namespace engine {

void Water::Describe(Fields<Water>& fields) {
    fields.Add("size", &Water::size);
    fields.Add("color", &Water::color);
}

void Water::Draw(DrawList& list) {
    if (m_mesh.indices.empty()) {
        // The sheet is one unit wide and the matrix stretches it, so a changed size needs no new
        // mesh.
        const auto corner = [](float x, float z) { return Vertex{Vec3(x, 0, z) * 0.5f}; };
        m_mesh.AddPolygon(std::array{corner(-1, -1), corner(-1, 1), corner(1, 1), corner(1, -1)});
        m_mesh.Commit();
        m_material = std::make_shared<Material>();
        m_material->mainTexture = Assets::Find<Texture>("Textures/Ripples");
    }
    const Mat4 matrix = ComposeMatrix(Object().Position(), Object().Rotation(), {size.x, 1, size.y});
    list.AddMesh(m_mesh, matrix, {&m_material, 1}, {color, false, Surface::Water});
}

}  // namespace engine
