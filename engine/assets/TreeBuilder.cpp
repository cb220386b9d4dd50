/*
 * Makes object trees in two passes, because a reference may lead to an object that comes later in
 * the tree. Building creates the nodes and notes each component's unread part, then loads the
 * fields. Cloning copies the fields at once, still referring to the original tree, and remaps them
 * when the map of clones is complete. Either way the caller must set the root's active state.
 */
#include "engine/assets/TreeBuilder.h"

#include "engine/scene/World.h"

namespace engine {

SceneObject& TreeBuilder::Build(const Template& source, int layer) {
    if (!source) throw MissingReference("Template");
    std::vector<UnreadPart> unread;
    SceneObject& root = CreateNodes(*source.m_root, nullptr, layer, unread);
    try {
        // Only now, when every object that a reference may name exists.
        for (const auto& [component, part] : unread) {
            // Anchored at the component's own object, so that "." in its fields means that object.
            const LoadContext node(part->place, &component->Object());
            part->type->schema().Load(dynamic_cast<void*>(component), part->fields, node.Member(part->key));
        }
    } catch (...) {
        // Without this, the half-built tree would stay in the world after the error.
        DestroyImmediate(root);
        throw;
    }
    return root;
}

SceneObject& TreeBuilder::Clone(SceneObject& original) {
    CloneMap clones;
    SceneObject& root = CloneNodes(original, nullptr, clones);
    // Inactive objects are included, or their references would go on leading to the originals.
    root.ForEachInTree(Include::Inactive, [&](const SceneObject& object) {
        for (Component* clone : object.Components()) clone->Type().schema().Remap(dynamic_cast<void*>(clone), clones);
    });
    return root;
}

SceneObject& TreeBuilder::CreateUnder(SceneObject* parent, const std::string& name, bool active) {
    SceneObject& object = World::Instance().CreateObject(name);
    if (parent) {
        // Takes the new object off the list it was created in, which relies on its being last
        // there and on its parent not being set yet.
        object.Siblings().pop_back();
        object.m_parent = parent;
        object.m_activeSelf = active;
        parent->m_children.push_back(&object);
    }
    return object;
}

SceneObject& TreeBuilder::CreateNodes(const Blueprint& node, SceneObject* parent, int layer,
                                      std::vector<UnreadPart>& unread) {
    SceneObject& object = CreateUnder(parent, node.name, node.active);
    object.SetTag(node.tag);
    // A node without a layer takes the nearest one set above it: under a root on 3, a child
    // without one gets 3, and a child on 5 passes 5 on.
    object.SetLayer(node.layer.value_or(layer));
    object.SetLocalPosition(node.position);
    object.SetLocalRotation(node.rotation);
    object.SetLocalScale(node.scale);
    for (const Blueprint::Part& part : node.parts) {
        Component& component = object.AttachComponent(*part.type);
        component.SetEnabled(part.enabled);
        // Points into the blueprint, which the source template keeps alive while it is being
        // built.
        unread.push_back({&component, &part});
    }
    for (const Blueprint& child : node.children) CreateNodes(child, &object, object.Layer(), unread);
    return object;
}

SceneObject& TreeBuilder::CloneNodes(const SceneObject& original, SceneObject* parent, CloneMap& clones) {
    SceneObject& object = CreateUnder(parent, original.Name(), original.IsActiveSelf());
    clones[original.Id()] = &object;
    object.SetTag(original.Tag());
    object.SetLayer(original.Layer());
    object.SetLocalPosition(original.LocalPosition());
    object.SetLocalRotation(original.LocalRotation());
    object.SetLocalScale(original.LocalScale());
    for (Component* source : original.Components()) {
        Component& clone = object.AttachComponent(source->Type());
        // Components are mapped as well as objects, since a reference or wired call may target
        // either.
        clones[source->Id()] = &clone;
        clone.SetEnabled(source->IsEnabled());
        clone.Type().schema().Copy(dynamic_cast<void*>(&clone), dynamic_cast<void*>(source));
    }
    for (const SceneObject* child : original.Children()) CloneNodes(*child, &object, clones);
    return object;
}

}  // namespace engine
