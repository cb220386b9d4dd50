#pragma once

#include "engine/core/PerRun.h"

#include <span>
#include <vector>

namespace engine {

/// The enabled components of one class, oldest first. They join in `OnEnable` and leave in `OnDisable`.
template <class T>
class EnabledList {
public:
    static void Add(T* component) { PerRun<EnabledList>::Get().m_components.push_back(component); }

    static void Remove(T* component) {
        if (EnabledList* list = PerRun<EnabledList>::Peek()) std::erase(list->m_components, component);
    }

    static std::span<T* const> All() { return PerRun<EnabledList>::Get().m_components; }
    static T* First() { return All().empty() ? nullptr : All().front(); }

private:
    std::vector<T*> m_components;
};

}  // namespace engine
