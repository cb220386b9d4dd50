#pragma once

#include "engine/render/drawables/Drawable.h"
#include "engine/render/drawables/MeshCells.h"

namespace engine {

class MeshRenderer;

/// For scenery that never moves or goes away by itself: at its start it disables the mesh renderers in and below its
/// object that are on its layer and have no materials, and draws them merged.
class StaticBatch : public Drawable {
public:
    void Draw(DrawList& list) override;

protected:
    void Start() override;

private:
    struct Member {
        Ref<MeshRenderer> renderer;
        /// In this object's space.
        Mat4 matrix;
    };

    /// Waiting to be merged, which is left until they are first drawn.
    std::vector<Member> m_unmerged;
    MeshCells m_cells;
};

}  // namespace engine
