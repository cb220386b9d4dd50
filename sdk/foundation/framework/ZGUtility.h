#pragma once

#include "engine/assets/Assets.h"

namespace ZandrelGames::Nubrel {

/// Finds configuration assets: each lies under "Config/" and bears the name of its class.
class ZGUtility {
public:
    /// None when there is no such asset.
    template <class T>
    static engine::Asset<T> LoadConfig() {
        return engine::Assets::Find<T>("Config/" + std::string(engine::TypeName<T>()));
    }

    /// The asset, kept for the run so that remote values stay in it; the class's defaults while there is none.
    template <class T>
    static T& Config() {
        Kept<T>& kept = Keep<T>();
        return kept.asset ? *kept.asset : kept.defaults;
    }

    template <class T>
    static bool HasConfig() {
        return Keep<T>().asset != nullptr;
    }

private:
    template <class T>
    struct Kept {
        engine::Asset<T> asset;
        T defaults;
    };

    template <class T>
    static Kept<T>& Keep() {
        Kept<T>& kept = engine::PerRun<Kept<T>>::Get();
        if (!kept.asset) kept.asset = LoadConfig<T>();
        return kept;
    }
};

}  // namespace ZandrelGames::Nubrel
