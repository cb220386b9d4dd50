#pragma once

#include "game/flow/utilities/SingletonBehaviour.h"

#include <deque>
#include <vector>

namespace game {

/// Reusable copies of templates. A copy is free while its own active switch is off. The pool grows on demand and never
/// destroys anything. Delays are in game time.
class ObjectPool : public Utilities::SingletonBehaviour<ObjectPool> {
public:
    struct PoolSettings {
        engine::Template Template;
        int Size = 0;

        static void Describe(engine::Fields<PoolSettings>& fields);
    };

    std::vector<PoolSettings> _pool;

    static void Describe(engine::Fields<ObjectPool>& fields);

    /// The oldest free copy, or else a new one.
    SceneObject& Spawn(const Template& source, Vec3 position, Quat rotation, Ref<SceneObject> parent = {});
    /// The same at the template's own pose.
    SceneObject& Spawn(const Template& source, Ref<SceneObject> parent = {});

    template <class T>
    Ref<T> Spawn(const Template& source, Vec3 position, Quat rotation, Ref<SceneObject> parent = {}) {
        return Spawn(source, position, rotation, parent).GetComponent<T>();
    }

    /// Deactivates the object and parks it under the pool, at the world's origin.
    void Recycle(Ref<SceneObject> object);
    /// The same after a delay, leaving it where it is. Called off when the object is handed out again meanwhile.
    void Recycle(Ref<SceneObject> object, float delay);
    /// `Recycle` after a delay, as a routine for the caller to own.
    static engine::Routine Dispose(Ref<SceneObject> object, float seconds);
    /// Takes back every copy that is active in the scene.
    void DeleteDictionary();
    /// Whether the object is one of its copies.
    bool Holds(Ref<SceneObject> object) const;

protected:
    void Awake() override;

private:
    struct Copy {
        Ref<SceneObject> object;
        int timesSpawned = 0;
    };

    struct Stock {
        Template source;
        std::vector<Copy> copies;
        Vec3 authoredPosition;
        Quat authoredRotation = engine::kIdentity;
    };

    Stock& StockOf(const Template& source);
    void AddFreeCopy(Stock& stock);
    int TimesSpawned(Ref<SceneObject> object) const;
    bool Park(Ref<SceneObject> object);
    engine::Routine RecycleDelay(Ref<SceneObject> object, float delay);

    std::deque<Stock> m_stocks;
};

/// The pool's operations without naming the pool.
namespace ObjectPoolExtensions {

SceneObject& Spawn(const Template& source, Ref<SceneObject> parent = {});
SceneObject& Spawn(const Template& source, Vec3 position, Quat rotation, Ref<SceneObject> parent = {});

template <class T>
Ref<T> Spawn(const Template& source, Vec3 position, Quat rotation, Ref<SceneObject> parent = {}) {
    return Spawn(source, position, rotation, parent).GetComponent<T>();
}

void Recycle(Ref<SceneObject> object);
/// Does nothing for an object that is already gone.
void RecycleDelay(Ref<SceneObject> object, float delay);

}  // namespace ObjectPoolExtensions

}  // namespace game
