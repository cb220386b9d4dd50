#pragma once

#include "game/ui/dailyreward/DailyRewardModel.h"
#include "game/ui/dailyreward/DailyRewardView.h"
#include "game/ui/framework/UIModule.h"

namespace ViewModels {

/// The gifts of seven days.
class DailyRewardViewModel : public Vessmer::Core::ViewModel<Views::DailyRewardView, Models::DailyRewardModel> {
public:
    /// Brings the day cells and the take button up to date.
    void AdjustDailyRewards();

protected:
    void Bind() override;
    void Unbind() override;

private:
    /// Today's cell while its gift can be taken.
    Ref<Models::DailyRewardItemModel> OpenGift() const;
    void TakeRewardButtonClick();
    /// Today's picture and the take button.
    void StartPulses(engine::Image& picture);
    void StopPulses();
};

}  // namespace ViewModels
