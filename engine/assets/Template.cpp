/*
 * Hands out templates as handles to shared blueprints and turns them, or live objects, into placed
 * copies. The tree builder makes the tree but leaves the root's active state open. Placing then
 * sets the parent, the pose and, last, that state, so components wake with the first two settled.
 */
#include "engine/assets/Template.h"

#include "engine/assets/TreeBuilder.h"

namespace engine {
namespace {

struct Pose {
    Vec3 position;
    Quat rotation;
};

SceneObject& Place(SceneObject& root, bool active, Ref<SceneObject> parent, const std::optional<Pose>& pose) {
    root.SetParent(parent, Keep::LocalPose);
    if (pose) root.SetPose(pose->position, pose->rotation);
    root.SetActive(active);
    return root;
}

SceneObject& PlaceCopy(const Template& source, Ref<SceneObject> parent, const std::optional<Pose>& pose) {
    // The parent's layer is a fallback, used where the blueprint sets none. An empty template
    // throws here, before its active state is asked for.
    SceneObject& root = TreeBuilder::Build(source, parent ? parent->Layer() : kDefaultLayer);
    return Place(root, TreeBuilder::StartsActive(source), parent, pose);
}

}  // namespace

Template Template::Find(const std::string& path) {
    return Template(Assets::Find<Blueprint>(path));
}

Template Template::Load(const std::string& path) {
    return Template(Assets::Load<Blueprint>(path));
}

Template Template::FromDocument(const Value& node, const LoadContext& context) {
    // Passes the place on as text, since the context lives on the stack and the blueprint outlasts
    // it.
    return Template(std::make_shared<Blueprint>(Blueprint::Read(node, context.Place())));
}

const std::string& Template::Name() const {
    if (!m_root) throw MissingReference("Template");
    return m_root->name;
}

void Template::Validate() const {
    // Component fields are loaded and their references resolved during building, so this finds
    // errors that reading the file does not. A failed build removes its own objects.
    DestroyImmediate(TreeBuilder::Build(*this));
}

void Codec<Template>::Load(Template& target, const Value& value, const LoadContext& context) {
    if (value.IsString()) {
        target = Template::Find(value.AsString());
        // Finding a missing file gives an empty template without throwing, so the failure is
        // raised here, with the place that named it.
        if (!target) context.Fail(Format("no such template: \"{0}\"", value));
    } else {
        target = value.IsNone() ? Template() : Template::FromDocument(value, context);
    }
}

SceneObject& Instantiate(const Template& source, Ref<SceneObject> parent) {
    return PlaceCopy(source, parent, std::nullopt);
}

SceneObject& Instantiate(const Template& source, Vec3 position, Quat rotation, Ref<SceneObject> parent) {
    return PlaceCopy(source, parent, Pose{position, rotation});
}

SceneObject& Instantiate(SceneObject& original, Ref<SceneObject> parent) {
    // Takes the original's own flag, so a clone of an active object under an inactive parent is
    // still activated.
    return Place(TreeBuilder::Clone(original), original.IsActiveSelf(), parent, std::nullopt);
}

SceneObject& Instantiate(SceneObject& original, Vec3 position, Quat rotation, Ref<SceneObject> parent) {
    return Place(TreeBuilder::Clone(original), original.IsActiveSelf(), parent, Pose{position, rotation});
}

}  // namespace engine
