#pragma once

#include "engine/assets/Blueprint.h"
#include "engine/assets/Template.h"

#include <vector>

namespace engine {

/// Makes trees that are complete but asleep: the root is a root of the scene, with its switch off.
class TreeBuilder {
public:
    /// `layer` is for a root that names none. Leaves nothing behind when it throws.
    static SceneObject& Build(const Template& source, int layer = kDefaultLayer);
    static SceneObject& Clone(SceneObject& original);

    static bool StartsActive(const Template& source) { return source.m_root->active; }

private:
    struct UnreadPart {
        Component* component;
        const Blueprint::Part* part;
    };

    static SceneObject& CreateUnder(SceneObject* parent, const std::string& name, bool active);
    static SceneObject& CreateNodes(const Blueprint& node, SceneObject* parent, int layer,
                                    std::vector<UnreadPart>& unread);
    static SceneObject& CloneNodes(const SceneObject& original, SceneObject* parent, CloneMap& clones);
};

}  // namespace engine
