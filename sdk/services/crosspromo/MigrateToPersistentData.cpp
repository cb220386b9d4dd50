/*
 * Rewrites the stored download record once, from a bare image map to the ModuleData form, and then
 * sets a flag in the preferences. It has to run before PromoFiles loads and saves, since the old
 * form reads there as empty and would be overwritten.
 */
#include "sdk/services/crosspromo/MigrateToPersistentData.h"

#include "engine/core/Json.h"
#include "platform/device/Preferences.h"
#include "sdk/services/crosspromo/Crestel.h"

namespace ZandrelGames::CrestelModule::Migrations {

using platform::Preferences;

namespace {
constexpr std::string_view kDoneKey = "crestel_toPersistentData";
}

bool MigrateToPersistentData::Done() {
    return Preferences::GetInt(kDoneKey) > 0;
}

void MigrateToPersistentData::SetDone(bool done) {
    Preferences::SetInt(kDoneKey, done ? 1 : 0);
}

void MigrateToPersistentData::Migrate() {
    if (Done()) return;
    const auto stored = engine::TryParseJson(Preferences::GetString(Crestel::PersistentDataKey));
    const Models::ModuleData data{.images = Models::ReadFileMap(stored.value_or(Value()))};
    // A record already in the ModuleData form reads here as an empty map, so this check keeps it
    // from being replaced.
    if (!data.images.empty()) Preferences::SetString(Crestel::PersistentDataKey, data.ToJson());
    SetDone(true);
}

}  // namespace ZandrelGames::CrestelModule::Migrations
