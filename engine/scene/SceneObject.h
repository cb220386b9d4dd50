#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Value.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Transform.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Which objects a search looks at.
enum class Include { Active, Inactive };

/// What stays the same when an object changes its parent.
enum class Keep { WorldPose, LocalPose };

/// A node of the scene: a name, a pose, children and components.
class SceneObject final : public Entity, public Transform {
public:
    static constexpr std::string_view kUntagged = "Untagged";

    /// A new, active, empty object at its parent's origin.
    static SceneObject& Create(std::string name, Ref<SceneObject> parent = {});

    const std::string& Name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }
    std::string Path() const override;

    const std::string& Tag() const { return m_tag; }
    bool HasTag(std::string_view tag) const { return m_tag == tag; }
    void SetTag(std::string_view tag) { m_tag = tag; }
    int Layer() const { return m_layer; }
    void SetLayer(int layer);

    /// Its own switch.
    bool IsActiveSelf() const { return m_activeSelf; }
    /// Its own switch and those of all its ancestors.
    bool IsActive() const { return m_active; }
    /// The components concerned are woken, enabled or disabled before this returns.
    void SetActive(bool active);

    Ref<SceneObject> Parent() const { return m_parent; }
    SceneObject& Root();
    void SetParent(Ref<SceneObject> parent, Keep keep = Keep::WorldPose);
    /// True for the object itself too.
    bool IsUnder(const SceneObject& ancestor) const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();

    /// A view that any change of the children ends; walk `ChildrenCopy` to move, add or activate on the way.
    std::span<SceneObject* const> Children() const { return m_children; }
    std::vector<Ref<SceneObject>> ChildrenCopy() const { return {m_children.begin(), m_children.end()}; }
    int ChildCount() const { return static_cast<int>(m_children.size()); }
    /// Throws when there is no such child.
    SceneObject& Child(int index) const { return *m_children.at(index); }
    /// Follows "A/B/C" from child to child, active or not.
    Ref<SceneObject> FindChild(std::string_view path) const;
    /// The nearest object of that name below this one, active or not.
    Ref<SceneObject> FindDescendant(std::string_view name) const;

    /// Visits this object and then, depth first, those below it. `visit` must not change the hierarchy.
    template <class Visit>
    void ForEachInTree(Include include, const Visit& visit) {
        visit(*this);
        for (SceneObject* child : m_children) {
            if (include == Include::Inactive || child->m_active) child->ForEachInTree(include, visit);
        }
    }

    /// On an active object the component is awake and enabled when this returns; `configure` runs before that.
    template <class T, class Configure>
    T& AddComponent(const Configure& configure) {
        T& component = static_cast<T&>(AttachComponent(kComponentType<T>));
        configure(component);
        WakeComponent(component);
        return component;
    }

    template <class T>
    T& AddComponent() {
        return AddComponent<T>([](T&) {});
    }

    /// A view that adding or destroying a component ends.
    std::span<Component* const> Components() const { return m_components; }

    /// The first component that is a `T`, which may be an interface; null when there is none.
    template <class T>
    T* FindComponent() const {
        for (Component* component : m_components) {
            if (auto* match = dynamic_cast<T*>(component)) return match;
        }
        return nullptr;
    }

    template <class T>
    Ref<T> GetComponent() const {
        return FindComponent<T>();
    }

    template <class T>
    T& GetOrAddComponent() {
        T* existing = FindComponent<T>();
        return existing ? *existing : AddComponent<T>();
    }

    template <class T>
    std::vector<Ref<T>> GetComponents() const {
        std::vector<Ref<T>> found;
        CollectComponents(found);
        return found;
    }

    /// Looks at this object and then at its ancestors, active or not.
    template <class T>
    Ref<T> GetComponentInParent() const {
        if (T* match = FindComponent<T>()) return match;
        return m_parent ? m_parent->GetComponentInParent<T>() : Ref<T>();
    }

    /// Looks at this object and then, depth first, at those below it.
    template <class T>
    Ref<T> GetComponentInChildren(Include include = Include::Active) const {
        if (T* match = FindComponent<T>()) return match;
        for (const SceneObject* child : m_children) {
            if (include == Include::Active && !child->m_active) continue;
            if (const Ref<T> match = child->GetComponentInChildren<T>(include)) return match;
        }
        return {};
    }

    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(Include include = Include::Active) {
        std::vector<Ref<T>> found;
        ForEachInTree(include, [&](const SceneObject& object) { object.CollectComponents(found); });
        return found;
    }

    /// Calls the operation of that name on each component of this active object that lists it in its `Describe`, behind
    /// the error boundary. An operation without parameters ignores `argument`. Returns whether any did.
    bool SendMessage(std::string_view operation, const Value& argument = {});
    /// The same for this object and all its ancestors.
    bool SendMessageUpwards(std::string_view operation, const Value& argument = {});

    /// Lets this object's tree survive scene changes.
    void KeepAcrossScenes() { Root().m_keptAcrossScenes = true; }

private:
    friend class Component;
    friend class TreeBuilder;
    friend class World;

    explicit SceneObject(std::string name) : m_name(std::move(name)) {}

    template <class T>
    void CollectComponents(std::vector<Ref<T>>& found) const {
        for (Component* component : m_components) {
            if (auto* match = dynamic_cast<T*>(component)) found.emplace_back(match);
        }
    }

    Component& AttachComponent(const ComponentType& type);
    static void WakeComponent(Component& component);
    std::vector<SceneObject*>& Siblings() const;
    void RefreshActivity();
    void SpreadActivity(std::vector<Component*>& affected);

    std::string m_name;
    std::string m_tag{kUntagged};
    std::vector<Component*> m_components;
    int m_layer = kDefaultLayer;
    bool m_activeSelf = true;
    bool m_active = true;
    bool m_keptAcrossScenes = false;
    bool m_dying = false;
};

/// Destroys an object with all below it, or one component, at the end of the frame. Nothing happens for an empty `Ref`.
void Destroy(Ref<Entity> target);
/// The same after `delay` seconds of game time.
void Destroy(Ref<Entity> target, float delay);
void DestroyImmediate(Ref<Entity> target);

}  // namespace engine
