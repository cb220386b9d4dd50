#pragma once

#include "game/ui/dailyreward/DailyRewardModel.h"
#include "game/ui/dailyreward/DailyRewardView.h"
#include "game/ui/framework/UIModule.h"

namespace ViewModels {

/// The gifts of seven days.
class DailyRewardViewModel : public Vessmer::Core::ViewModel<Views::DailyRewardView, Models::DailyRewardModel> {
public:
    /// Brings the day cells up to date.
    void AdjustDailyRewards() {}
};

}  // namespace ViewModels
