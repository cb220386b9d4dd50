/*
 * Creates objects and components, finds them again and takes them down in two steps. Destroying
 * marks things as dying, runs their last hooks and retires them, but the memory stays until
 * EndFrame calls ReleaseRetired. The raw pointers held here can thus still be read after a hook
 * has destroyed what they point to. EndFrame has to clear the update lists, the routines and the
 * type groups of destroyed components before it releases anything.
 */
#include "engine/scene/World.h"

#include <algorithm>

namespace engine {

SceneObject& World::CreateObject(std::string name) {
    auto* object = new SceneObject(std::move(name));
    m_entities.Adopt(std::unique_ptr<Entity>(object));
    object->m_activeSelf = object->m_active = false;
    m_roots.push_back(object);
    ++m_objectCount;
    return *object;
}

Component& World::CreateComponent(SceneObject& object, const ComponentType& type) {
    if (object.IsDestroyed()) throw MissingReference("SceneObject");
    std::unique_ptr<Component> created = type.create();
    Component& component = *created;
    m_entities.Adopt(std::move(created));
    component.m_object = &object;
    component.m_type = &type;
    // Serials start at 1 and only grow, which gives FindComponents an age to sort by.
    component.m_serial = ++m_lastSerial;
    object.m_components.push_back(&component);
    GroupOf(type).components.push_back(&component);
    return component;
}

void World::ReleaseAsRoots(SceneObject& holder) {
    std::vector<Component*> woken;
    // The list is emptied first, so that DestroyTree finds no children and takes the holder alone.
    for (SceneObject* child : std::exchange(holder.m_children, {})) {
        child->m_parent = nullptr;
        child->InvalidateWorld();
        m_roots.push_back(child);
        child->SpreadActivity(woken);
    }
    DestroyTree(holder);
    // The wake-up waits until every child has moved and the holder is gone, so that no hook meets
    // a half-moved family.
    for (Component* component : woken) component->SyncLifecycle();
}

// Adding a group may move the others in memory, so use the reference at once and do not keep it.
World::TypeGroup& World::GroupOf(const ComponentType& type) {
    const auto group = std::ranges::find(m_groups, &type, &TypeGroup::type);
    return group != m_groups.end() ? *group : m_groups.emplace_back(TypeGroup{&type});
}

std::vector<Component*> World::FindComponents(bool (*matches)(Component&), Include include) const {
    std::vector<Component*> found;
    for (const TypeGroup& group : m_groups) {
        // One member answers for its whole group. A destroyed one will do, as it stays readable
        // until EndFrame takes it off the list.
        if (group.components.empty() || !matches(*group.components.front())) continue;
        std::ranges::copy_if(group.components, std::back_inserter(found), [include](const Component* component) {
            return !component->IsDestroyed() && (include == Include::Inactive || component->Object().IsActive());
        });
    }
    // Groups are joined one after another: with serials 1 and 3 in the first and 2 in the second,
    // the list reads 1, 3, 2 before this sort.
    std::ranges::sort(found, {}, &Component::m_serial);
    return found;
}

void World::DestroyNow(Entity& target) {
    if (auto* object = dynamic_cast<SceneObject*>(&target)) return DestroyTree(*object);
    // Whatever is not a SceneObject is taken for a Component, so a third kind of entity would need
    // a branch of its own.
    auto& component = static_cast<Component&>(target);
    if (component.m_dying) return;
    DestroyComponents({&component});
    std::erase(component.Object().m_components, &component);
    RetireComponent(component);
}

void World::DestroyTree(SceneObject& root) {
    if (std::exchange(root.m_dying, true)) return;
    // A hook may add to the tree, so go on until it holds nothing that has not been told.
    for (std::vector<Component*> untold;; untold.clear()) {
        root.ForEachInTree(Include::Inactive, [&](SceneObject& object) {
            object.m_dying = true;
            object.m_active = false;
            // Only newcomers are collected: if the tree holds three components and a hook adds a
            // fourth, the rounds find three, one and none.
            std::ranges::copy_if(object.m_components, std::back_inserter(untold), std::not_fn(&Component::m_dying));
        });
        if (untold.empty()) break;
        DestroyComponents(untold);
    }
    if (root.IsDestroyed()) return;  // with an ancestor, by one of the hooks
    std::erase(root.Siblings(), &root);
    RetireTree(root);
}

void World::DestroyComponents(const std::vector<Component*>& components) {
    // In separate passes, so that all are marked before the first hook runs and all have been
    // through SyncLifecycle before the first OnDestroy. One that never woke gets no OnDestroy.
    for (Component* component : components) component->m_dying = true;
    for (Component* component : components) component->SyncLifecycle();
    for (Component* component : components) {
        if (component->m_awake) component->Call("OnDestroy", &Component::OnDestroy);
    }
}

// A retired object forgets its relatives, since they may be released in another frame than it is.
void World::RetireTree(SceneObject& object) {
    for (SceneObject* child : std::exchange(object.m_children, {})) RetireTree(*child);
    for (Component* component : std::exchange(object.m_components, {})) RetireComponent(*component);
    object.m_parent = nullptr;
    m_entities.Retire(object);
    --m_objectCount;
}

void World::RetireComponent(Component& component) {
    m_routines.StopAll(component);
    // Only flagged here; EndFrame goes through the group once, however many have gone.
    GroupOf(component.Type()).hasDestroyed = true;
    m_entities.Retire(component);
}

void World::ClearScene() {
    // A copy, since DestroyTree takes roots off the list and hooks may add some. A root that a
    // hook has meanwhile put under a parent is left to that parent.
    for (SceneObject* root : std::vector(m_roots)) {
        if (!root->m_keptAcrossScenes && !root->m_parent) DestroyTree(*root);
    }
}

void World::ClearEverything() {
    constexpr int kMostRounds = 8;  // a destroy hook may create objects, but not for ever
    for (int round = 0; round < kMostRounds && !m_roots.empty(); ++round) {
        ClearScene();
        // Done after the first round, so that kept roots go in the second, when the others are
        // gone.
        for (SceneObject* root : m_roots) root->m_keptAcrossScenes = false;
    }
    EndFrame();
}

void World::EndFrame() {
    // A hook may doom further targets, so this goes on until the queue stays empty.
    while (!m_doomed.empty()) {
        for (const Ref<Entity> target : std::exchange(m_doomed, {})) {
            // It may be gone already, for instance along with its object.
            if (target) DestroyNow(*target);
        }
    }
    m_updates.Compact();
    m_routines.Sweep();
    for (TypeGroup& group : m_groups) {
        if (std::exchange(group.hasDestroyed, false))
            std::erase_if(group.components, std::mem_fn(&Entity::IsDestroyed));
    }
    m_entities.ReleaseRetired();
}

void World::ForEachAwake(std::string_view hookName, const std::function<void(Component&)>& call) const {
    for (Component* component : FindComponents([](Component&) { return true; }, Include::Active)) {
        // The list was made before the first call, and any call since may have destroyed this one.
        if (component->m_awake && !component->m_dying)
            ErrorBoundary::Run(hookName, component, [&] { call(*component); });
    }
}

void World::AnnounceFocus(bool focused) {
    // Everyone hears of the focus before anyone hears of the pause, which has the opposite value:
    // losing the focus sends false here and true below.
    ForEachAwake("OnApplicationFocus", [focused](Component& component) { component.OnApplicationFocus(focused); });
    ForEachAwake("OnApplicationPause", [focused](Component& component) { component.OnApplicationPause(!focused); });
}

void World::AnnounceQuit() {
    ForEachAwake("OnApplicationQuit", [](Component& component) { component.OnApplicationQuit(); });
}

}  // namespace engine
