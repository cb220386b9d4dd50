#pragma once

#include "engine/Engine.h"

namespace Utilities {

/// A component that exists once at a time. Unlike a `SingletonBehaviour`, it is looked up or created anew once any
/// component of its class has been destroyed.
template <class T>
class SceneSingleton : public engine::Component {
public:
    static Ref<T> Instance() {
        Ref<T>& instance = PerRun<Registration>::Get().instance;
        if (!instance) instance = engine::FindOfType<T>();
        if (!instance) {
            SceneObject& object = SceneObject::Create(std::string(engine::TypeName<T>()));
            object.KeepAcrossScenes();
            instance = object.AddComponent<T>();
        }
        return instance;
    }

    static bool IsCreated() { return static_cast<bool>(PerRun<Registration>::Get().instance); }

protected:
    void OnDestroy() override { engine::Destroy(std::exchange(PerRun<Registration>::Get().instance, {})); }

private:
    struct Registration {
        Ref<T> instance;
    };
};

}  // namespace Utilities
