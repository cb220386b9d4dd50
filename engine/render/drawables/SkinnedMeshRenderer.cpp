/*
 * Poses a model's vertices on the processor by the bones they belong to, and draws the result.
 * `Bind` finds a scene object for each bone range, and `Pose` moves the vertices of those bones
 * whose pose version has changed. Drawing and `WorldBounds` both pose first, so whichever comes
 * second finds little left to do.
 */
#include "engine/render/drawables/SkinnedMeshRenderer.h"

#include "engine/render/drawables/DrawList.h"

#include <glm/mat3x3.hpp>

namespace engine {
namespace {

// Searches the object and what is below it, then the same from each parent upwards, so the nearest
// match wins. An empty name means the object itself.
Ref<SceneObject> FindBone(SceneObject& start, const std::string& name) {
    if (name.empty()) return start;
    for (Ref<SceneObject> scope = start; scope; scope = scope->Parent()) {
        if (scope->Name() == name) return scope;
        if (const Ref<SceneObject> bone = scope->FindDescendant(name)) return bone;
    }
    return {};
}

}  // namespace

Bounds SkinnedMeshRenderer::WorldBounds() {
    Pose();
    return m_posed.bounds;
}

void SkinnedMeshRenderer::Draw(DrawList& list) {
    Pose();
    // Posed vertices are already in the world, so the object's own matrix must not be applied
    // again.
    list.AddMesh(m_posed, Mat4(1), materials, {color, castShadows});
}

void SkinnedMeshRenderer::Start() {
    Bind();
}

void SkinnedMeshRenderer::Bind() {
    if (m_boundModel == model) return;
    // Set before the search, so a missing bone throws once for a model; later calls return early
    // and `Pose` passes over that bone.
    m_boundModel = model;
    m_shownModel = nullptr;
    m_bindings.clear();
    if (!model) return;

    for (const Model::BoneRange& range : model->Bones()) m_bindings.push_back({FindBone(Object(), range.bone)});
    for (std::size_t i = 0; i < m_bindings.size(); ++i) {
        if (!m_bindings[i].bone)
            throw AssetError("the model names the missing bone \"" + model->Bones()[i].bone + "\"");
    }
}

// Bones move their parts rigidly, which costs less here, once for the picture and its shadows, than in a shader.
void SkinnedMeshRenderer::Pose() {
    Bind();
    const Model* shown = ShownModel();
    if (!shown) return m_posed.Clear();
    // Another model or other colours need a fresh copy of the mesh. It is in its rest pose, so the
    // versions are reset to make every bone move its vertices again.
    if (std::exchange(m_shownModel, shown) != shown) {
        m_posed = shown->GetMesh();
        for (Binding& binding : m_bindings) binding.poseVersion.reset();
    }

    bool moved = false;
    for (std::size_t i = 0; i < m_bindings.size(); ++i) {
        const SceneObject* bone = m_bindings[i].bone.Get();
        // Vertices of a bone that is gone stay where they were last put.
        if (!bone || std::exchange(m_bindings[i].poseVersion, bone->PoseVersion()) == bone->PoseVersion()) continue;
        moved = true;
        const Mat4& matrix = bone->LocalToWorld();
        const glm::mat3 rotation = glm::mat3_cast(bone->Rotation());
        const Model::BoneRange& range = shown->Bones()[i];
        for (std::uint32_t index = range.firstVertex; index < range.firstVertex + range.vertexCount; ++index) {
            // Read from the rest mesh, not from the last pose, so that errors do not add up from
            // frame to frame.
            const Vertex& rest = shown->GetMesh().vertices[index];
            m_posed.vertices[index].position = Vec3(matrix * Vec4(rest.position, 1));
            m_posed.vertices[index].normal = rotation * rest.normal;
        }
    }
    if (moved) m_posed.Commit();
}

}  // namespace engine
