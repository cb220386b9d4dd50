#pragma once

#include "engine/core/PerRun.h"

namespace ZandrelGames::Nubrel {

/// A plain object that is created on first use and lasts as long as the application.
template <class T>
class Singleton {
public:
    static T& Instance() { return engine::PerRun<T>::Get(); }
};

}  // namespace ZandrelGames::Nubrel
