#pragma once

#include "engine/assets/Assets.h"
#include "engine/scene/SceneObject.h"

#include <string>

namespace engine {

struct Blueprint;

/// A tree of objects and components to make copies of; empty when there is none. docs/assets.md describes the files.
/// As a field it is authored as a path, or in place as a node.
class Template {
public:
    Template() = default;

    /// Empty when there is no such file; throws `AssetError` when it is malformed.
    static Template Find(const std::string& path);
    /// Throws when it is missing too.
    static Template Load(const std::string& path);
    static Template FromDocument(const Value& node, const LoadContext& context);

    explicit operator bool() const { return m_root != nullptr; }
    /// The root object's name.
    const std::string& Name() const;
    /// Builds a copy without waking it and throws it away: throws the `AssetError` that instantiating would.
    void Validate() const;

    bool operator==(const Template&) const = default;

private:
    friend class TreeBuilder;

    explicit Template(Asset<Blueprint> root) : m_root(std::move(root)) {}

    Asset<Blueprint> m_root;
};

template <>
struct Codec<Template> {
    static void Load(Template& target, const Value& value, const LoadContext& context);
};

// Each of these makes a copy and, if it is active, wakes and enables it before returning. They throw `AssetError` for
// an invalid template and `MissingReference` for an empty one. Without a pose, the authored one is taken as local.
SceneObject& Instantiate(const Template& source, Ref<SceneObject> parent = {});
SceneObject& Instantiate(const Template& source, Vec3 position, Quat rotation, Ref<SceneObject> parent = {});
/// Clones a live tree by its described fields; references within the tree lead to the clones.
SceneObject& Instantiate(SceneObject& original, Ref<SceneObject> parent = {});
SceneObject& Instantiate(SceneObject& original, Vec3 position, Quat rotation, Ref<SceneObject> parent = {});

}  // namespace engine
