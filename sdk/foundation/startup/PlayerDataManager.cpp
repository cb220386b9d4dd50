/*
 * Opens the player store, in a file or in the preferences as the configuration says, then compares
 * the stored version with the running one to set the session facts in `PlayerData`. `OnInitialize`
 * drives this, and the static operations reach the result through `Store`. A store that could not
 * be read still opens, empty, but the step is reported as failed.
 */
#include "sdk/foundation/startup/PlayerDataManager.h"

#include "platform/device/DeviceInfo.h"
#include "sdk/foundation/framework/ZGUtility.h"
#include "sdk/foundation/framework/managers/GlobalEventsManager.h"
#include "sdk/foundation/logging/LogManager.h"
#include "sdk/foundation/startup/GameConfig.h"
#include "sdk/foundation/startup/PlayerData.h"
#include "sdk/foundation/startup/Version.h"

namespace ZandrelGames::GameUtilities {

namespace {

using KoppleModule::Kopple;

constexpr std::string_view kFirstSessionKey = "FirstSession";

Utilities::ILog& Logger() {
    return Utilities::LogManager::GetLogger("PlayerDataManager");
}

}  // namespace

bool PlayerDataManager::Has(std::string_view key) {
    const Kopple* store = Store("returning false for ", key);
    return store && store->Has(key);
}

void PlayerDataManager::Remove(std::string_view key) {
    if (Kopple* store = Store("couldn't remove ", key)) store->storedValues.erase(std::string(key));
}

void PlayerDataManager::Save() {
    if (Kopple* store = Store("couldn't save ", "kopple")) store->Save();
}

Kopple* PlayerDataManager::Store(std::string_view consequence, std::string_view key) {
    Kopple* store = Instance().m_store.get();
    if (!store) Logger().Error(engine::Format("Kopple is null, {0}{1}", consequence, key));
    return store;
}

void PlayerDataManager::OnInitialize(Nubrel::ResultCallback setResult) {
    using enum Nubrel::InitializationResult;
    // A repeated call keeps the open store; opening it again would drop unsaved values and could
    // subscribe `Save` twice.
    if (m_store) return setResult(Initialized);
    OpenStore();
    try {
        // After a failed load the store is empty, and checking it would mark a returning player as
        // new.
        if (!m_loadFailed) CheckVersion();
    } catch (const engine::ValueError& error) {
        // `Get` throws this when the stored version or first-session flag holds another type. The
        // store stays open all the same.
        Logger().ErrorFormat("Error loading kopple: {0}", error);
        m_loadFailed = true;
    }
    setResult(m_loadFailed ? FailedToInitialize : Initialized);
}

void PlayerDataManager::OpenStore() {
    const GameConfig& config = Nubrel::ZGUtility::Config<GameConfig>();
    if (!config.AutoSave) Nubrel::GlobalEventsManager::Save().Subscribe(&PlayerDataManager::Save);
    // The store calls this while it is being opened, so `m_loadFailed` is set before
    // `OnInitialize` reads it.
    const auto onError = [this](KoppleModule::KoppleError error) {
        Logger().ErrorFormat("Error loading kopple: {0}", error);
        m_loadFailed = true;
    };
    if (config.DataType == DataType::PersistentData) {
        m_store = Kopple::PersistentPath("playerData", onError, config.AutoSave);
    } else {
        const std::string id = platform::ApplicationInfo::Current().identifier + "_playerData";
        m_store = Kopple::Prefs(id, onError, config.AutoSave);
    }
}

void PlayerDataManager::CheckVersion() {
    const std::string& runningText = platform::ApplicationInfo::Current().version;
    const std::optional<Version> running = Version::Parse(runningText);
    // Must be read before `SetAppVersion` below overwrites it.
    const std::optional<Version> stored = Version::Parse(PlayerData::AppVersion());
    if (!running || !stored) return;

    // With 1.2.0 stored and 1.3.0 running this is true, and the previous version becomes "1.2.0".
    // After a downgrade it is false, yet the lower version is stored, so going back up counts as
    // an update.
    const bool updated = *running > *stored;
    const bool firstSession = Get(kFirstSessionKey, true);
    PlayerData::SetAppVersion(runningText);
    PlayerData::SetFirstSession(firstSession);
    if (!updated && !firstSession) return;
    Set(kFirstSessionKey, false);
    PlayerData::SetIsGameUpdated(updated);
    PlayerData::SetPreviousVersion(updated ? stored->ToString() : "");
}

}  // namespace ZandrelGames::GameUtilities
