#pragma once

#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "engine/core/Scheduler.h"
#include "engine/scene/SceneObject.h"

namespace engine {

/// A piece of behaviour on a scene object. The engine calls its hooks behind the error boundary. Set-up belongs in
/// `Awake` and clean-up in `OnDestroy`: the constructor and the destructor run outside the scene.
class Component : public Entity {
public:
    SceneObject& Object() const { return *m_object; }
    const ComponentType& Type() const { return *m_type; }
    std::string Path() const override;

    /// Its own switch.
    bool IsEnabled() const { return m_enabled; }
    void SetEnabled(bool enabled);
    /// True between `OnEnable` and `OnDisable`.
    bool IsActiveAndEnabled() const { return m_live; }

    template <class T>
    Ref<T> GetComponent() const {
        return m_object->GetComponent<T>();
    }

    template <class T>
    Ref<T> GetComponentInParent() const {
        return m_object->GetComponentInParent<T>();
    }

    template <class T>
    Ref<T> GetComponentInChildren(Include include = Include::Active) const {
        return m_object->GetComponentInChildren<T>(include);
    }

    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(Include include = Include::Active) const {
        return m_object->GetComponentsInChildren<T>(include);
    }

    /// Runs the routine's first step at once. It ends when this component is destroyed or its object deactivated, but
    /// not when the component is disabled. On an inactive object nothing starts.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    /// Calls `action` after `delay` seconds of game time, even while inactive, unless this component is destroyed.
    DelayedCall Invoke(float delay, Action action, std::string name = {});
    DelayedCall InvokeRepeating(float firstDelay, float period, Action action, std::string name = {});
    /// Concerns the invokes of that name, or all of them.
    void CancelInvoke(std::string_view name = {});
    bool IsInvoking(std::string_view name = {}) const;

protected:
    /// Once, when the object is first active, even if the component is disabled. Authored fields are set by then.
    virtual void Awake() {}
    virtual void OnEnable() {}
    /// Once, before the first update or physics step.
    virtual void Start() {}
    virtual void OnDisable() {}
    /// Only for a component that has woken.
    virtual void OnDestroy() {}

    /// This object or one above it has a new parent.
    virtual void OnParentChanged() {}
    virtual void OnLayerChanged() {}

    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class RoutineScheduler;
    friend class SceneObject;
    friend class UpdateLists;
    friend class World;

    enum Tick : std::uint8_t { kFixedTick, kUpdateTick, kLateTick, kTickCount };

    // Override these for per-frame work. The bodies here take the component off that list, so it costs nothing.
    virtual void FixedUpdate() { m_idleTicks |= 1 << kFixedTick; }
    virtual void Update() { m_idleTicks |= 1 << kUpdateTick; }
    virtual void LateUpdate() { m_idleTicks |= 1 << kLateTick; }

    /// Runs whichever of `Awake`, `OnEnable` and `OnDisable` the switches now call for.
    void SyncLifecycle();
    void Call(std::string_view hookName, void (Component::*hook)());

    SceneObject* m_object = nullptr;
    const ComponentType* m_type = nullptr;
    std::uint64_t m_serial = 0;
    int m_routineCount = 0;
    std::uint8_t m_idleTicks = 0;
    std::uint8_t m_listedTicks = 0;
    bool m_enabled = true;
    bool m_awake = false;
    bool m_live = false;
    bool m_started = false;
    bool m_dying = false;
};

}  // namespace engine
