#pragma once

#include "engine/Engine.h"

namespace Models {

/// The saved tries at the luck wheel, which come back all together on the day after the last was spent.
class LuckTries {
public:
    static constexpr int kMax = 3;

    static int Left();
    static TimeSpan TimeToRefill();
    static void Spend();
    static void RefillIfDue();
};

}  // namespace Models
