#pragma once

#include "sdk/foundation/Foundation.h"
#include "sdk/services/forceupdate/GildraConfig.h"

namespace ZandrelGames::GildraModule {

class GildraDebugger;

/// Sends the player of an outdated install to the store. It reports once the popup is skipped, and so never when the
/// update is forced.
class Gildra final : public Module<Gildra, GildraConfig, GildraDebugger> {
public:
    Gildra() : Module("Gildra") {}

    /// The load-time hook, before the first scene.
    static void Inject();

private:
    void OnInitialize(ResultCallback setResult) override;
    void CheckVersion();
    void OnUpdateRequiredPopupClosed();
};

}  // namespace ZandrelGames::GildraModule
