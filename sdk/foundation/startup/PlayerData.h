#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace ZandrelGames::GameUtilities {

/// The SDK's own record of the player. The game keeps its progress elsewhere.
class PlayerData {
public:
    static std::uint64_t Level();
    static void SetLevel(std::uint64_t level);
    /// The version that last ran.
    static std::string AppVersion();
    static void SetAppVersion(const std::string& version);
    static void SaveManually();

    // These hold for this run and are not stored.

    /// Throws `std::logic_error` until `PlayerDataManager` is ready.
    static bool FirstSession();
    /// None until `PlayerDataManager` is ready.
    static std::optional<bool> TryGetFirstSession();
    static void SetFirstSession(bool firstSession);
    static bool IsGameUpdated();
    static void SetIsGameUpdated(bool updated);
    /// Empty unless the game was updated.
    static const std::string& PreviousVersion();
    static void SetPreviousVersion(std::string version);
};

}  // namespace ZandrelGames::GameUtilities
