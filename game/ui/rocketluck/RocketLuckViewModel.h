#pragma once

#include "game/ui/framework/UIModule.h"
#include "game/ui/rocketluck/RocketLuckModel.h"
#include "game/ui/rocketluck/RocketLuckView.h"

namespace ViewModels {

/// The luck wheel: one spin and one payment for each opening, after which it closes by itself. Its steps and tweens
/// keep game time, so that a popup opened over it holds it still; it lies beneath every popup that pauses the game,
/// so that such a popup can always be closed.
class RocketLuckViewModel : public Vessmer::Core::ViewModel<Views::RocketLuckView, Models::RocketLuckModel> {
protected:
    void Bind() override;
    void Unbind() override;

private:
    enum class Phase { Idle, Running, Won, WatchingAd, Paying };

    /// Enters `next` only from `expected`, and returns whether it did.
    bool Advance(Phase expected, Phase next);
    void ShowRewards();

    void OnStartButtonClick();
    engine::Routine Run();

    void OnCollectButtonClick();
    void OpenAd();
    void OnAdEnded(bool watched);
    engine::Routine DoubleAndPay();
    engine::Routine Pay(int coins);
    /// Pays `coins` when it lands.
    void ThrowCoin(int index, int coins);

    Phase m_phase = Phase::Idle;
};

}  // namespace ViewModels
