#pragma once

#include "engine/scene/RoutineScheduler.h"
#include "engine/scene/UpdateLists.h"

#include <vector>

namespace engine {

/// The books behind the scene: what exists, what is to be called and what is to be destroyed. Game code goes through
/// `SceneObject`, `Component` and the searches instead.
class World {
public:
    static World& Instance() { return PerRun<World>::Get(); }

    UpdateLists& Updates() { return m_updates; }
    RoutineScheduler& Routines() { return m_routines; }
    std::vector<SceneObject*>& Roots() { return m_roots; }
    int ObjectCount() const { return m_objectCount; }

    /// A root object with its switch off.
    SceneObject& CreateObject(std::string name);
    Component& CreateComponent(SceneObject& object, const ComponentType& type);
    /// Makes roots of a sleeping holder's children, wakes them as one and destroys the holder.
    void ReleaseAsRoots(SceneObject& holder);
    /// Oldest first. `matches` must depend on the class alone, as it is asked once for each.
    std::vector<Component*> FindComponents(bool (*matches)(Component&), Include include) const;

    void DestroyLater(Ref<Entity> target) { m_doomed.push_back(target); }
    void DestroyNow(Entity& target);
    /// Destroys the roots that are not kept across scenes.
    void ClearScene();
    void ClearEverything();
    /// Carries out the frame's destruction and releases the memory.
    void EndFrame();

    void AnnounceFocus(bool focused);
    void AnnounceQuit();

private:
    struct TypeGroup {
        const ComponentType* type;
        std::vector<Component*> components;
        bool hasDestroyed = false;
    };

    TypeGroup& GroupOf(const ComponentType& type);
    void DestroyTree(SceneObject& root);
    void DestroyComponents(const std::vector<Component*>& components);
    void RetireTree(SceneObject& object);
    void RetireComponent(Component& component);
    void ForEachAwake(std::string_view hookName, const std::function<void(Component&)>& call) const;

    EntityTable& m_entities = PerRun<EntityTable>::Get();
    UpdateLists m_updates;
    RoutineScheduler m_routines;
    std::vector<SceneObject*> m_roots;
    std::vector<TypeGroup> m_groups;
    std::vector<Ref<Entity>> m_doomed;
    std::uint64_t m_lastSerial = 0;
    int m_objectCount = 0;
};

}  // namespace engine
