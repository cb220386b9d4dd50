/*
 * Gives typed access to the player's level and last run version in `PlayerDataManager`'s store,
 * and keeps three facts about the current run in memory. `PlayerDataManager::CheckVersion` fills
 * in those facts during start-up, so they mean nothing before it has run. A stored value is
 * written out at once only when the store autosaves; otherwise `SaveManually` or the global save
 * event does it.
 */
#include "sdk/foundation/startup/PlayerData.h"

#include "platform/device/DeviceInfo.h"
#include "sdk/foundation/startup/PlayerDataManager.h"

namespace ZandrelGames::GameUtilities {

namespace {

constexpr std::string_view kLevelKey = "Level";
constexpr std::string_view kAppVersionKey = "AppVersion";

struct Session {
    bool isFirst = false;
    bool isGameUpdated = false;
    std::string previousVersion;
};

Session& ThisSession() {
    return engine::PerRun<Session>::Get();
}

}  // namespace

std::uint64_t PlayerData::Level() {
    return PlayerDataManager::Get<std::uint64_t>(kLevelKey, 1);
}

void PlayerData::SetLevel(std::uint64_t level) {
    PlayerDataManager::Set(kLevelKey, level);
}

std::string PlayerData::AppVersion() {
    // The running version is the default, so a player with no stored version compares as equal and
    // is not taken for an update.
    return PlayerDataManager::Get(kAppVersionKey, platform::ApplicationInfo::Current().version);
}

void PlayerData::SetAppVersion(const std::string& version) {
    PlayerDataManager::Set(kAppVersionKey, version);
}

void PlayerData::SaveManually() {
    PlayerDataManager::Save();
}

bool PlayerData::FirstSession() {
    const std::optional<bool> isFirst = TryGetFirstSession();
    if (!isFirst) throw std::logic_error("Attempted to access PlayerData.FirstSession before initialization!");
    return *isFirst;
}

std::optional<bool> PlayerData::TryGetFirstSession() {
    // `isFirst` starts as false, so without this check an early caller would take a new player for
    // a returning one.
    if (!PlayerDataManager::Instance().IsReady()) return std::nullopt;
    return ThisSession().isFirst;
}

void PlayerData::SetFirstSession(bool firstSession) {
    ThisSession().isFirst = firstSession;
}

bool PlayerData::IsGameUpdated() {
    return ThisSession().isGameUpdated;
}

void PlayerData::SetIsGameUpdated(bool updated) {
    ThisSession().isGameUpdated = updated;
}

const std::string& PlayerData::PreviousVersion() {
    return ThisSession().previousVersion;
}

void PlayerData::SetPreviousVersion(std::string version) {
    ThisSession().previousVersion = std::move(version);
}

}  // namespace ZandrelGames::GameUtilities
