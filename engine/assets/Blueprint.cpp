/*
 * Builds a tree of nodes from template files, flattening what they inherit into plain values. Each
 * node starts as a copy of its template, or as a bare object, and Apply then lays the members of
 * its JSON over that copy one by one. Mixins and overrides go through the same Apply, on this node
 * or on a descendant. The place strings handed down name the file and node at fault in error
 * messages.
 */
#include "engine/assets/Blueprint.h"

#include "engine/assets/ComponentRegistry.h"

#include <algorithm>

namespace engine {
namespace {

Blueprint StartingPoint(const Value& node, const std::string& place) {
    if (node["template"].IsNone()) return {.name = "Object"};
    const LoadContext context(place);
    // Copies the shared template, so changes to this node never reach the cached one. The pointer
    // is not empty here: the member is not None, and a path without an asset has already failed in
    // the codec.
    return *FromValue<Asset<Blueprint>>(node["template"], context.Member("template"));
}

}  // namespace

Asset<Blueprint> Blueprint::LoadAsset(const std::string& path) {
    const std::optional<Value> document = Assets::ReadJson(path);
    if (!document) return nullptr;
    const std::string place = path + ".json";
    auto root = std::make_shared<Blueprint>(StartingPoint(*document, place));
    // After the copy, so that the template's name is not kept, and before Apply, so that a "name"
    // in the file still wins. "Props/Crate" gives "Crate"; without a slash, rfind gives npos,
    // which wraps to 0 and keeps the whole path.
    root->name = path.substr(path.rfind('/') + 1);
    root->Apply(*document, place);
    return root;
}

Blueprint Blueprint::Read(const Value& node, const std::string& outerPlace) {
    Blueprint blueprint = StartingPoint(node, outerPlace);
    blueprint.Apply(node, Format("{0} > {1}", outerPlace, node["name"].IsString() ? node["name"] : blueprint.name));
    return blueprint;
}

void Blueprint::Apply(const Value& node, const std::string& place) {
    const LoadContext context(place);
    if (!node.IsMap()) context.Fail("expected an object");
    // Members take effect in the order the map yields them, so an override finds only the children
    // that are present by then.
    for (const auto& [key, value] : node.AsMap()) {
        try {
            ApplyMember(key, value, place);
        } catch (const ValueError& error) {
            // Catches errors from direct accessors such as AsInt and AsMap, which know nothing of
            // the file, and adds the place and the member.
            context.Member(key).Fail(error.what());
        }
    }
}

void Blueprint::ApplyMember(std::string_view key, const Value& value, const std::string& place) {
    const LoadContext context(place);
    const auto read = [&](auto& target) { LoadValue(target, value, context.Member(key)); };
    if (key == "name") return read(name);
    if (key == "tag") return read(tag);
    if (key == "active") return read(active);
    if (key == "position") return read(position);
    if (key == "rotation") return read(rotation);
    if (key == "scale") return read(scale);
    if (key == "mixin") return ApplyMixin(value.AsString(), context.Member(key));
    if (key == "layer") {
        layer = value.AsInt();
        if (*layer < 0 || *layer >= kLayerCount) context.Member(key).Fail("there is no such layer");
    } else if (key == "components") {
        for (const auto& [partKey, fields] : value.AsMap()) ApplyPart(partKey, fields, place);
    } else if (key == "overrides") {
        for (const auto& [path, node] : value.AsMap()) ApplyOverride(path, node, place);
    } else if (key == "children") {
        // Appends to the children that came with the template; changing one of those takes
        // "overrides".
        for (const Value& child : value.AsList()) children.push_back(Read(child, place));
    } else if (key != "template") {
        // "template" is let through without action, since StartingPoint has already used it.
        context.Member(key).Fail("unknown member of a node");
    }
}

// Takes the raw document instead of a finished Blueprint, so only the members written there are
// laid over this node, not a full set of defaults.
void Blueprint::ApplyMixin(const std::string& path, const LoadContext& context) {
    const std::optional<Value> document = Assets::ReadJson(path);
    if (!document) context.Fail("there is no such template");
    if (document->IsMap() && !(*document)["mixin"].IsNone()) context.Fail("a mixin cannot have one of its own");
    Apply(*document, path + ".json");
}

// A key that is already there is changed, a new one is added and None removes it. The whole key
// identifies the part, while the text before '#' selects the class: "Light#2" is a second part of
// class "Light".
void Blueprint::ApplyPart(const std::string& key, const Value& fields, const std::string& place) {
    const LoadContext node(place);
    const LoadContext context = node.Member(key);
    auto part = std::ranges::find(parts, key, &Part::key);
    if (fields.IsNone()) {
        if (part == parts.end()) context.Fail("there is no such component to remove");
        parts.erase(part);
        return;
    }
    if (!fields.IsMap()) context.Fail("expected an object");
    if (part == parts.end()) {
        const ComponentType* type = ComponentRegistry::Instance().Find(key.substr(0, key.find('#')));
        if (!type) context.Fail("unknown component");
        // The iterator must be taken from insert, which may move the vector's storage.
        part = parts.insert(part, Part{.key = key, .type = type});
    }

    ValueMap own = fields.AsMap();
    // "enabled" belongs to the part and not to the component's fields, so it is taken out of the
    // copy and read from the original.
    if (own.Remove("enabled")) LoadValue(part->enabled, fields["enabled"], context.Member("enabled"));
    part->fields = Merged(part->fields, std::move(own));
    // A part from Base.json that Crate.json changes reads "Crate.json (over Base.json)".
    part->place = part->place.empty() ? place : Format("{0} (over {1})", place, part->place);
}

void Blueprint::ApplyOverride(const std::string& path, const Value& node, const std::string& place) {
    const std::string targetPlace = Format("{0} > {1}", place, path);
    Blueprint* target = this;
    for (const std::string& step : Split(path, "/")) {
        // Each step may skip levels: "Arm/Hand" finds an Arm anywhere below this node, then a Hand
        // anywhere below that Arm.
        target = target->FindDescendant(step);
        if (!target) LoadContext(targetPlace).Fail("there is no such object to override");
    }
    // The target is already built from its template, and Apply would pass over the member
    // silently.
    if (!node["template"].IsNone()) LoadContext(targetPlace).Fail("an override cannot change the template");
    target->Apply(node, targetPlace);
}

// Searches breadth first, so the shallowest match wins and, within a level, the earliest. The
// starting node itself is not a candidate. The pointer leads into a children vector and holds only
// until that vector changes.
Blueprint* Blueprint::FindDescendant(std::string_view descendantName) {
    std::vector<Blueprint*> queue{this};
    // Goes by index because the queue grows inside the loop, which would invalidate iterators.
    for (std::size_t i = 0; i < queue.size(); ++i) {
        for (Blueprint& child : queue[i]->children) {
            if (child.name == descendantName) return &child;
            queue.push_back(&child);
        }
    }
    return nullptr;
}

}  // namespace engine
