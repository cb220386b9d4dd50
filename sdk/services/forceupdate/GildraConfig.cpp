/*
 * Ties the config's fields to their stored names and gives three of them remote keys. The key for
 * Enabled differs from its stored name; the popup template, store links and back button flag have
 * no remote key.
 */
#include "sdk/services/forceupdate/GildraConfig.h"

namespace ZandrelGames::GildraModule {

void GildraConfig::Describe(engine::Fields<GildraConfig>& fields) {
    fields.Extends<ModuleConfig>();
    fields.Add("Enabled", &GildraConfig::Enabled).Remote("gildraEnabled");
    fields.Add("forceUpdate", &GildraConfig::forceUpdate).Remote("forceUpdate");
    fields.Add("minimumVersion", &GildraConfig::minimumVersion).Remote("minimumVersion");
    fields.Add("gildraPopupTemplate", &GildraConfig::gildraPopupTemplate);
    fields.Add("appStoreLink", &GildraConfig::appStoreLink);
    fields.Add("playStoreLink", &GildraConfig::playStoreLink);
    fields.Add("_androidSystemBackButtonEnabled", &GildraConfig::androidSystemBackButtonEnabled);
}

}  // namespace ZandrelGames::GildraModule
