/*
 * Once the module is ready, adds a live quantity view for each entry held at that moment, and a
 * refresh button.
 */
#include "sdk/foundation/inventory/HollinDebugger.h"

namespace ZandrelGames::HollinModule {

void HollinDebugger::InitializeOptionalParameters() {
    Module().WhenReady([this](Nubrel::InitializationResult) {
        for (const ItemEntry& entry : Hollin::GetEntries()) {
            // The id is copied because the entries are a temporary copy.
            AddOptionalView<int>(entry.item->Id(), [id = entry.item->Id()] { return Hollin::GetOwnedQuantity(id); });
        }
        AddOptionalButton("RefreshOptionalContainer", [this] { RefreshOptionalContainer(); });
    });
}

}  // namespace ZandrelGames::HollinModule
