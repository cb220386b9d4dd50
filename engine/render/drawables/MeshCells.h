#pragma once

#include "engine/render/drawables/DrawList.h"

#include <map>
#include <tuple>

namespace engine {

/// Many still meshes merged into one for each patch of ground: few draws, and what is out of view is still skipped.
class MeshCells {
public:
    void Add(const Mesh& mesh, const Mat4& matrix, Color tint, bool castShadows);
    /// Call after the last `Add`.
    void Commit();
    void Draw(DrawList& list, const Mat4& matrix) const;

private:
    /// The patch's column and row, and whether it casts shadows.
    using Key = std::tuple<int, int, bool>;

    std::map<Key, Mesh> m_cells;
};

}  // namespace engine
