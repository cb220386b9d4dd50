#pragma once

#include "engine/assets/Assets.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/SceneObject.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {

/// One node of a template, with the templates that it starts from and their overrides worked in.
struct Blueprint {
    struct Part {
        /// The class name, and "#2" for the second of one class.
        std::string key;
        const ComponentType* type = nullptr;
        bool enabled = true;
        Value fields;
        /// The files and nodes that wrote it, for messages.
        std::string place;
    };

    std::string name;
    std::string tag{SceneObject::kUntagged};
    std::optional<int> layer;
    bool active = true;
    Vec3 position = kZero;
    Quat rotation = kIdentity;
    Vec3 scale = kOne;
    std::vector<Part> parts;
    std::vector<Blueprint> children;

    static Asset<Blueprint> LoadAsset(const std::string& path);
    /// `outerPlace` names the file and the nodes above this one.
    static Blueprint Read(const Value& node, const std::string& outerPlace);

private:
    void Apply(const Value& node, const std::string& place);
    void ApplyMember(std::string_view key, const Value& value, const std::string& place);
    void ApplyMixin(const std::string& path, const LoadContext& context);
    void ApplyPart(const std::string& key, const Value& fields, const std::string& place);
    void ApplyOverride(const std::string& path, const Value& node, const std::string& place);
    Blueprint* FindDescendant(std::string_view descendantName);
};

}  // namespace engine
