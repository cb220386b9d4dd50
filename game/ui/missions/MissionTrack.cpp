/*
 * Holds the table of missions and moves each one through its steps. Counter, target and step are
 * saved values, while the targets and coins come from the table, picked by the step modulo 11.
 */
#include "game/ui/missions/MissionTrack.h"

#include "game/flow/progress/PlayerData.h"

namespace Models {
namespace {

/// In the order of `missionType`.
constexpr std::array kTracks{
    MissionTrack{
        .counter = PlayerData::ArrowHeadShotCount,
        .target = PlayerData::ArrowHeadShotCountMax,
        .step = PlayerData::ArrowHeadRewardCount,
        .targets = {5, 10, 15, 15, 15, 15, 15, 25, 25, 30, 30},
        .coins = {500, 750, 1000, 1500, 1500, 1500, 1500, 1700, 2000, 2000, 2000},
        .videoTag = "Mission-Sniper-Head Reward",
    },
    MissionTrack{
        .counter = PlayerData::ArrowDeadCount,
        .target = PlayerData::ArrowDeadMax,
        .step = PlayerData::ArrowDeadRewardCount,
        .targets = {10, 10, 20, 20, 20, 20, 40, 40, 40, 40, 40},
        .coins = {500, 750, 1000, 1500, 1500, 1600, 1700, 1800, 2000, 2000, 2000},
        .videoTag = "Mission-Sniper-Dead Reward",
    },
    MissionTrack{
        .counter = PlayerData::ArrowExplosionShotCount,
        .target = PlayerData::ArrowExplosionShotMax,
        .step = PlayerData::ArrowExplosionRewardCount,
        .targets = {3, 3, 3, 5, 6, 6, 6, 7, 8, 9, 10},
        .coins = {750, 1000, 1000, 1500, 1500, 1500, 1500, 1600, 1700, 1800, 2000},
        .videoTag = "Mission-Sniper-Explosion Reward",
    },
};

}  // namespace

const MissionTrack& MissionTrack::Of(missionType type) {
    return kTracks.at(static_cast<std::size_t>(type));
}

std::string MissionTrack::RewardText() const {
    const int amount = coins[StepIndex()];
    if (amount < 1000) return std::to_string(amount);
    // 1500 leaves 500, so 5 tenths and "1.5K"; 1000 leaves none and gives "1K". Anything below a
    // hundred is cut off.
    const int tenths = amount % 1000 / 100;
    return tenths == 0 ? Format("{0}K", amount / 1000) : Format("{0}.{1}K", amount / 1000, tenths);
}

void MissionTrack::RefreshTarget() const {
    target.Set(targets[StepIndex()]);
}

// The order matters: the coins are read before the step moves, and the old target is subtracted
// before the new one replaces it. In the first mission, a count of 7 against 5 at step 0 returns
// 500 and leaves count 2, step 1 and target 10.
std::optional<int> MissionTrack::CompleteStep() const {
    if (!IsDone()) return std::nullopt;
    const int earned = coins[StepIndex()];
    counter.Add(-target());
    step.Add(1);
    RefreshTarget();
    return earned;
}

}  // namespace Models
