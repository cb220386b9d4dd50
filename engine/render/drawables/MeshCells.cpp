/*
 * Merges meshes by ground patch and shadow setting, then lists each merged mesh as one draw.
 */
#include "engine/render/drawables/MeshCells.h"

namespace engine {
namespace {

constexpr float kCellSize = 24;

}  // namespace

void MeshCells::Add(const Mesh& mesh, const Mat4& matrix, Color tint, bool castShadows) {
    // Rounds down, not towards zero: x = -5 falls in column -1 and x = 5 in column 0.
    const glm::ivec3 cell = glm::floor(Vec3(matrix[3]) / kCellSize);
    m_cells[{cell.x, cell.z, castShadows}].Append(mesh, matrix, tint);
}

void MeshCells::Commit() {
    for (auto& [key, mesh] : m_cells) mesh.Commit();
}

void MeshCells::Draw(DrawList& list, const Mat4& matrix) const {
    for (const auto& [key, mesh] : m_cells) list.AddMesh(mesh, matrix, {}, {.castShadows = std::get<bool>(key)});
}

}  // namespace engine
