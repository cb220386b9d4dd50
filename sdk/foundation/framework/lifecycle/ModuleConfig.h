#pragma once

#include "engine/assets/Assets.h"

namespace ZandrelGames::Nubrel {

/// The base of every module's configuration asset.
class ModuleConfig : public engine::DataAsset {
public:
    /// The module starts from its load-time hook instead of waiting for the start-up sequencer.
    bool AutoInitialize = false;
    /// Each configuration lists this in its own `Describe`, since its remote key differs.
    bool Enabled = true;

    static void Describe(engine::Fields<ModuleConfig>& fields);

    virtual bool InternetRequired() const = 0;
};

}  // namespace ZandrelGames::Nubrel
