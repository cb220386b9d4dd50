#pragma once

#include "game/flow/utilities/NumberAnimator.h"
#include "game/ui/framework/UIModule.h"
#include "game/ui/victory/VictoryModel.h"
#include "game/ui/victory/VictoryView.h"

#include <deque>

namespace ViewModels {

/// The popup of a won level, which pays its coins.
class VictoryViewModel : public Vessmer::Core::ViewModel<Views::VictoryView, Models::VictoryModel> {
public:
    /// Chooses between the multiplier bar and the fixed offer by "Config/ManualRemoteConfigSettings". An opening does
    /// not: it shows the bar after every second level.
    void GamblingSystemController();

protected:
    void Bind() override;
    void Unbind() override;

private:
    void BindCounters();
    void BindCounter(Subject<int>& counter, Ref<engine::Text> label, float seconds, std::string_view format);
    void BindButtons();
    void BindVideoOffer();
    void OfferBarEvery(int levels);
    void OnCanWatchAdChanged(bool init, bool canWatch);
    void ShowBestDistance();
    void ShowLootBoxProgress();
    void HideContinueButton();
    void RevealContinueButtonLater();
    // An interstitial shown while the screen is up holds the continue button back once.
    void BeforeIntersButton();
    void AfterIntersButton();

    std::deque<Utilities::NumberAnimator> m_counters;
    engine::RoutineHandle m_continueRoutine;
    engine::Subscription m_interstitialShown;
    engine::Subscription m_interstitialClosed;
};

}  // namespace ViewModels
