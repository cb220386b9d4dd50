#pragma once

#include "game/flow/progress/Saved.h"

#include <array>
#include <optional>

namespace Models {

/// Levels won, enemies beaten and explosives set off.
enum class missionType { HeadShot, Dead, Explosion };

inline constexpr std::array kMissionTypes{missionType::HeadShot, missionType::Dead, missionType::Explosion};

/// One endless mission: its saved progress, and the steps that it goes round.
struct MissionTrack {
    static constexpr int kStepCount = 11;

    Saved<int> counter;
    Saved<int> target;
    Saved<int> step;
    std::array<int, kStepCount> targets;
    std::array<int, kStepCount> coins;
    const char* videoTag;

    static const MissionTrack& Of(missionType type);

    bool IsDone() const { return counter() >= target(); }
    /// What the current step pays, written short: "750", "1K", "1.5K".
    std::string RewardText() const;
    /// Saves the current step's target.
    void RefreshTarget() const;
    /// Moves on with the surplus and returns the coins to pay; none when the target is not reached.
    std::optional<int> CompleteStep() const;

private:
    int StepIndex() const { return std::max(step(), 0) % kStepCount; }
};

}  // namespace Models
