#pragma once

#include "engine/Engine.h"

namespace Models {

/// Where the player stands in the cycle of seven gifts, settled once when the game starts. Days are spans of 24 hours.
/// The cycle starts over after its last day, and when a day was missed.
class DailyRewardModel {
public:
    static constexpr int kCycleDays = 7;

    /// Runs when the popup has closed.
    Action CloseAction;

    DailyRewardModel();

    /// From 1; 0 or less while the clock stands before the cycle's start.
    int PlayedDay() const { return m_playedDay; }
    bool CanTake() const;

private:
    int m_playedDay = 1;
};

}  // namespace Models
