#pragma once

#include "engine/Engine.h"

namespace Utilities {

/// Counts down on the wall clock, and stands still while anything blocks it.
class Countdown {
public:
    explicit Countdown(float seconds);

    /// Negative once the time is up.
    double RemainingSeconds() const;
    bool Finished() const { return RemainingSeconds() < 0; }
    /// Adds a blocker or removes one.
    void SetBlockState(bool blocked);

private:
    TimeSpan Remaining() const;

    DateTime m_start;
    TimeSpan m_remaining;
    int m_blockerCount = 0;
};

}  // namespace Utilities
