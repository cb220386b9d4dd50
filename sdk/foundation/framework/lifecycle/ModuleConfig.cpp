/*
 * Lists the field whose key the derived configurations can share.
 */
#include "sdk/foundation/framework/lifecycle/ModuleConfig.h"

namespace ZandrelGames::Nubrel {

void ModuleConfig::Describe(engine::Fields<ModuleConfig>& fields) {
    fields.Add("AutoInitialize", &ModuleConfig::AutoInitialize);
}

}  // namespace ZandrelGames::Nubrel
