// Searches of the whole scene. They see active objects, including those whose `Awake` has not run yet.
#pragma once

#include "engine/scene/Component.h"

#include <string_view>
#include <vector>

namespace engine {

namespace detail {
std::vector<Component*> FindComponents(bool (*matches)(Component&), Include include);
}

/// Every component that is a `T`, oldest first, enabled or not.
template <class T>
std::vector<Ref<T>> FindAllOfType(Include include = Include::Active) {
    const auto isT = [](Component& component) { return dynamic_cast<T*>(&component) != nullptr; };
    std::vector<Ref<T>> found;
    for (Component* component : detail::FindComponents(isT, include)) found.emplace_back(static_cast<T*>(component));
    return found;
}

template <class T>
Ref<T> FindOfType(Include include = Include::Active) {
    const std::vector<Ref<T>> found = FindAllOfType<T>(include);
    return found.empty() ? Ref<T>() : found.front();
}

// These walk the hierarchy, depth first.
std::vector<Ref<SceneObject>> FindAllWithTag(std::string_view tag);
Ref<SceneObject> FindWithTag(std::string_view tag);
Ref<SceneObject> FindByName(std::string_view name);

/// The objects without a parent, active or not.
std::vector<Ref<SceneObject>> RootObjects();
/// How many scene objects exist, active or not.
int CountObjects();

}  // namespace engine
