#pragma once

#include "engine/Engine.h"

namespace game {

/// When the victory screen offers its multiplier bar.
struct ManualRemoteConfigSettings {
    bool rewardShow = false;
    /// Together, the number of levels from one offer to the next.
    int levelShowIndex = 0;
    int moreIndex = 0;

    static void Describe(engine::Fields<ManualRemoteConfigSettings>& fields) {
        fields.Add("rewardShow", &ManualRemoteConfigSettings::rewardShow).Remote("hitRewardShow");
        fields.Add("levelShowIndex", &ManualRemoteConfigSettings::levelShowIndex).Remote("levelIndex");
        fields.Add("moreIndex", &ManualRemoteConfigSettings::moreIndex).Remote("moreIndex");
    }
};

}  // namespace game
