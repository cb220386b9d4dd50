#pragma once

#include "engine/Engine.h"

namespace game {

/// The component of a class that announced itself last in this run; empty once it is destroyed.
template <class T>
struct Latest {
    Ref<T> component;

    static Ref<T> Get() { return PerRun<Latest>::Get().component; }
    static void Set(Ref<T> latest) { PerRun<Latest>::Get().component = latest; }
};

}  // namespace game
