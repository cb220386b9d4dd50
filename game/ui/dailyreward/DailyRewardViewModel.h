#pragma once

#include "game/ui/dailyreward/DailyRewardModel.h"
#include "game/ui/dailyreward/DailyRewardView.h"
#include "game/ui/framework/UIModule.h"

namespace ViewModels {

/// The gifts of seven days.
class DailyRewardViewModel : public Vessmer::Core::ViewModel<Views::DailyRewardView, Models::DailyRewardModel> {
public:
    /// Brings the day cells and the take button up to date, and sets today's picture pulsing while its gift waits.
    void AdjustDailyRewards();

protected:
    void Bind() override;
    void Unbind() override;

private:
    /// Today's cell while its gift can be taken.
    Ref<Models::DailyRewardItemModel> OpenGift() const;
    void TakeRewardButtonClick();
    /// Starts the take button's pulse afresh.
    void PulseTakeButton();
    /// Today's picture and the take button, and nothing else of the game.
    void StopPulses();
};

}  // namespace ViewModels
