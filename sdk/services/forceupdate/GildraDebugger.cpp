/*
 * Adds the update settings and store links to the module's debugger. The lambdas read
 * ModuleConfig() whenever they are called instead of capturing values, so the views and buttons
 * follow a config that changes after they were added.
 */
#include "sdk/services/forceupdate/GildraDebugger.h"

#include "platform/device/UrlOpener.h"

namespace ZandrelGames::GildraModule {

void GildraDebugger::InitializeRequiredParameters() {
    ModuleDebugger::InitializeRequiredParameters();
    AddRequiredView<bool>(
        "forceUpdate", [] { return ModuleConfig().forceUpdate; }, {}, kFirstPriority + 5);
    AddRequiredView<std::string>(
        "minimumVersion", [] { return ModuleConfig().minimumVersion; }, {}, kFirstPriority + 6);
}

void GildraDebugger::InitializeOptionalParameters() {
    AddRequiredButton("Open AppStore", [] { platform::UrlOpener::Open(ModuleConfig().appStoreLink); });
    AddRequiredButton("Open PlayStore", [] { platform::UrlOpener::Open(ModuleConfig().playStoreLink); });
}

}  // namespace ZandrelGames::GildraModule
