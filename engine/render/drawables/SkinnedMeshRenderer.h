#pragma once

#include "engine/render/drawables/MeshRenderer.h"

namespace engine {

/// Draws a model whose parts name bones, as one mesh. A part is authored in its bone's own space and follows the scene
/// object of that name: the nearest below this object, else below each ancestor in turn. Parts without a bone follow
/// this object.
class SkinnedMeshRenderer : public MeshRenderer {
public:
    Bounds WorldBounds() override;
    void Draw(DrawList& list) override;

protected:
    /// Throws when the model names a bone that there is no object for.
    void Start() override;

private:
    struct Binding {
        Ref<SceneObject> bone;
        std::optional<std::uint32_t> poseVersion;
    };

    void Bind();
    void Pose();

    Asset<Model> m_boundModel;
    const Model* m_shownModel = nullptr;
    std::vector<Binding> m_bindings;
    Mesh m_posed;
};

}  // namespace engine
