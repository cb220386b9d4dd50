/*
 * Gives the debugger a view for each provider registered by then, and two buttons that write the
 * defaults and the cache to Solvane's log at debug level.
 */
#include "sdk/analytics/remoteconfig/SolvaneDebugger.h"

#include "sdk/foundation/storage/Kopple.h"

namespace ZandrelGames::SolvaneModule {

namespace {

void LogValue(const std::string& key, const Value& value) {
    Solvane::Instance().Logger().DebugFormat("{0} = {1}", key, value);
}

void LogDefaults() {
    for (const auto& [key, value] : Solvane::DefaultRemoteVariables()) LogValue(key, value);
}

void LogCache() {
    // The listing also shows the entry that holds the application version, as it lives in the same
    // map.
    for (const auto& [key, value] : Solvane::Cache().storedValues) LogValue(key, value.Content());
}

}  // namespace

void SolvaneDebugger::InitializeRequiredParameters() {
    ModuleDebugger::InitializeRequiredParameters();
    for (const auto& [name, service] : Solvane::Services()) AddServiceView(name, *service);
}

void SolvaneDebugger::InitializeOptionalParameters() {
    AddOptionalButton("Log Default Variables", &LogDefaults, 1);
    AddOptionalButton("Log Cached Variables", &LogCache, 2);
}

}  // namespace ZandrelGames::SolvaneModule
