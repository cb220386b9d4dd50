// How the references of a template are looked up; docs/assets.md has the rules.
#include "engine/assets/Codec.h"
#include "engine/scene/Component.h"

namespace engine {
namespace {

// Widens the search one parent at a time, so a match under the start wins over one further up.
// Gives null once the parents run out.
Ref<SceneObject> FindNearest(SceneObject& start, std::string_view name) {
    for (Ref<SceneObject> scope = start; scope; scope = scope->Parent()) {
        if (scope->Name() == name) return scope;
        if (const Ref<SceneObject> found = scope->FindDescendant(name)) return found;
    }
    return {};
}

Ref<SceneObject> Follow(SceneObject& from, std::string_view step, bool isFirst) {
    if (step == ".") return from;
    if (step == "..") return from.Parent();
    if (!isFirst) return from.FindDescendant(step);
    // An empty first step, as before a leading slash, starts at the root; later steps search
    // downwards from the object reached so far.
    return step.empty() ? from.Root() : FindNearest(from, step);
}

}  // namespace

SceneObject& detail::ResolveObject(std::string_view reference, const LoadContext& context) {
    Ref<SceneObject> object = reference.empty() ? nullptr : context.Anchor();
    bool isFirst = true;
    for (const std::string& step : Split(reference, "/")) {
        // Once a step finds nothing, the object stays null and the remaining steps are skipped.
        if (object) object = Follow(*object, step, std::exchange(isFirst, false));
    }
    if (!object) context.Fail(Format("no such object: \"{0}\"", reference));
    return *object;
}

Component& detail::ResolveComponent(std::string_view reference, std::string_view typeName, bool (*matches)(Component&),
                                    const LoadContext& context) {
    const std::size_t hash = reference.find('#');
    // "Gate#2" picks the second matching component on Gate, and no number means the first. Text
    // that is no number becomes 0, which the countdown steps past, so the lookup fails.
    int ordinal = hash == reference.npos ? 1 : ParseNumber<int>(reference.substr(hash + 1)).value_or(0);
    for (Component* component : ResolveObject(reference.substr(0, hash), context).Components()) {
        if (matches(*component) && --ordinal == 0) return *component;
    }
    context.Fail(Format("\"{0}\" has no {1}", reference, typeName));
}

}  // namespace engine
