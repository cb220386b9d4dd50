#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/Event.h"
#include "engine/core/Value.h"

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace ZandrelGames::GameUtilities {

class LevelBase;

/// How long a level took, without the time the application spent paused.
struct LevelTimeStat {
    std::optional<engine::DateTime> StartTime;
    std::optional<engine::DateTime> EndTime;
    std::vector<std::pair<engine::DateTime, engine::DateTime>> PauseIntervals;

    /// In seconds; 0 until it has started and stopped.
    double Duration() const;
};

/// The SDK's small level framework for games: one current level, the player's level, the standard level events
/// and a level timer. This game runs its levels with its own manager.
class LevelUtility {
public:
    /// None between levels. The level belongs to the caller, which keeps it until it is unloaded.
    static LevelBase* CurrentLevel();
    /// Refused, with an error, while another level is current.
    static void LoadLevel(LevelBase& levelBase, engine::Action onLoaded = {}, engine::Action onLoading = {});
    static void UnloadCurrentLevel(engine::Action onUnloaded = {}, engine::Action onUnloading = {});

    /// Raises the stored player level by one.
    static void LevelUp(bool sendEvent, bool autoSave);

    // Each goes to the attribution service, Firebase and the engine's analytics, with the matching extra parameters,
    // which it then clears.
    static void SendLevelStartEvents(std::uint64_t level);
    static void SendLevelCompleteEvents(std::uint64_t level);
    static void SendLevelFailEvents(std::uint64_t level);

    static std::optional<engine::ValueMap>& LevelUpExtraParameters();
    static std::optional<engine::ValueMap>& LevelStartExtraParameters();
    static std::optional<engine::ValueMap>& LevelCompleteExtraParameters();
    static std::optional<engine::ValueMap>& LevelFailExtraParameters();

    /// Once a run: from then on the application's pauses are left out of the level's time.
    static void InitializeTimer();
    static void StartLevelTimer();
    /// The level's time in seconds; 0, with an error, when no timer was ever started.
    static double StopLevelTimer();
    static const LevelTimeStat& TimeStat();
};

}  // namespace ZandrelGames::GameUtilities
