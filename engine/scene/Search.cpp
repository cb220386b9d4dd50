/*
 * Answers queries about the whole scene from what World holds. Tag and name searches walk the tree
 * below each active root, while component searches are passed on to World. Results are handed out
 * as copies, so a caller may change the scene while going through them.
 */
#include "engine/scene/Search.h"

#include "engine/scene/World.h"

namespace engine {
namespace {

template <class Matches>
std::vector<Ref<SceneObject>> FindObjects(const Matches& matches) {
    std::vector<Ref<SceneObject>> found;
    for (SceneObject* root : World::Instance().Roots()) {
        // ForEachInTree visits its starting object without testing it, so an inactive root has to
        // be left out here.
        if (!root->IsActive()) continue;
        root->ForEachInTree(Include::Active, [&](SceneObject& object) {
            if (matches(object)) found.emplace_back(object);
        });
    }
    return found;
}

Ref<SceneObject> FirstOf(const std::vector<Ref<SceneObject>>& objects) {
    return objects.empty() ? Ref<SceneObject>() : objects.front();
}

}  // namespace

std::vector<Component*> detail::FindComponents(bool (*matches)(Component&), Include include) {
    return World::Instance().FindComponents(matches, include);
}

std::vector<Ref<SceneObject>> FindAllWithTag(std::string_view tag) {
    return FindObjects([tag](const SceneObject& object) { return object.HasTag(tag); });
}

Ref<SceneObject> FindWithTag(std::string_view tag) {
    // The walk gathers all matches before the first is taken, so this costs as much as
    // FindAllWithTag.
    return FirstOf(FindAllWithTag(tag));
}

Ref<SceneObject> FindByName(std::string_view name) {
    return FirstOf(FindObjects([name](const SceneObject& object) { return object.Name() == name; }));
}

std::vector<Ref<SceneObject>> RootObjects() {
    const std::vector<SceneObject*>& roots = World::Instance().Roots();
    return {roots.begin(), roots.end()};
}

int CountObjects() {
    return World::Instance().ObjectCount();
}

}  // namespace engine
