#pragma once

#include "engine/assets/Template.h"
#include "sdk/foundation/framework/lifecycle/ModuleConfig.h"

namespace ZandrelGames::GildraModule {

class GildraConfig : public Nubrel::ModuleConfig {
public:
    /// The popup cannot be skipped.
    bool forceUpdate = false;
    /// One that is no `Version` switches the check off.
    std::string minimumVersion;
    engine::Template gildraPopupTemplate;
    std::string appStoreLink;
    std::string playStoreLink;
    bool androidSystemBackButtonEnabled = true;

    static void Describe(engine::Fields<GildraConfig>& fields);

    bool InternetRequired() const override { return true; }
};

}  // namespace ZandrelGames::GildraModule
