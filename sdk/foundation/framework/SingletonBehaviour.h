#pragma once

#include "engine/scene/Component.h"

#include <optional>
#include <string_view>

namespace ZandrelGames::Nubrel {

/// What tells one family of component singletons from another. "{0}" is the class's name.
struct SingletonTexts {
    std::string_view objectName;
    std::string_view tooLateWarning;
};

inline constexpr SingletonTexts kSdkSingletonTexts{"[{0}]", "{0} has already destroyed, returning null."};

/// Finds or creates the one component of a class, and keeps that first answer.
class SingletonLookup {
public:
    struct Class {
        std::string_view name;
        const SingletonTexts& texts;
        bool (*matches)(engine::Component& component);
        /// Adds the component, and puts it in `answer` before it wakes.
        void (*add)(engine::SceneObject& object, engine::Ref<engine::Component>& answer);
    };

    engine::Component* Resolve(const Class& type) { return (m_answer ? *m_answer : FindOrCreate(type)).Get(); }
    void ShutDown() { m_shuttingDown = true; }

private:
    engine::Ref<engine::Component> FindOrCreate(const Class& type);

    std::optional<engine::Ref<engine::Component>> m_answer;
    bool m_shuttingDown = false;
};

/// A component that is reached through `Instance`: the first active one in the scene, or else a new one on an object
/// that survives scene changes. The first answer stays; it is empty once that component is gone, and when the first
/// question comes after quitting began or after a `T` was destroyed. An override of `OnDestroy` calls this one.
template <class T, const SingletonTexts& kTexts = kSdkSingletonTexts>
class SingletonBehaviour : public engine::Component {
public:
    static engine::Ref<T> Instance() {
        return static_cast<T*>(engine::PerRun<Lookup>::Get().Resolve({engine::TypeName<T>(), kTexts, &Matches, &Add}));
    }

protected:
    void OnDestroy() override { engine::PerRun<Lookup>::Get().ShutDown(); }

private:
    struct Lookup : SingletonLookup {};

    static bool Matches(engine::Component& component) { return dynamic_cast<T*>(&component) != nullptr; }
    static void Add(engine::SceneObject& object, engine::Ref<engine::Component>& answer) {
        object.AddComponent<T>([&answer](engine::Component& component) { answer = component; });
    }
};

}  // namespace ZandrelGames::Nubrel
