/*
 * Opens the default inventory store in the preferences, with the AutoSave flag that Hollin itself
 * follows, read at each call.
 */
#include "sdk/foundation/inventory/HollinDataStore.h"

#include "sdk/foundation/inventory/Hollin.h"

namespace ZandrelGames::HollinModule {

std::unique_ptr<KoppleModule::Kopple> DefaultDataStore::GetKopple(KoppleModule::KoppleErrorHandler error) {
    return KoppleModule::Kopple::Prefs(std::string(Hollin::DefaultKoppleID), std::move(error),
                                       Hollin::Config().AutoSave);
}

}  // namespace ZandrelGames::HollinModule
