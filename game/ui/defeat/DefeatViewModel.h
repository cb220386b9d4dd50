#pragma once

#include "game/flow/utilities/Countdown.h"
#include "game/ui/defeat/DefeatModel.h"
#include "game/ui/defeat/DefeatView.h"
#include "game/ui/framework/UIModule.h"

#include <optional>

namespace ViewModels {

/// The popup of a lost level: retry, or continue or skip for a video. It retries by itself when the offer to continue
/// has stood for long enough before a player who could take it.
class DefeatViewModel : public Vessmer::Core::ViewModel<Views::DefeatView, Models::DefeatModel> {
public:
    static void Describe(engine::Fields<DefeatViewModel>& fields);

    void SkipActive() { View().skipButton->Object().SetActive(true); }

protected:
    void Bind() override;
    void Unbind() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;

private:
    void Update() override;
    void OnCanWatchAdChanged(bool init, bool canWatch);
    void UpdateHold();
    void RevealRetryButton();

    /// Only while the screen is open.
    std::optional<Utilities::Countdown> m_countdown;
    engine::RoutineHandle m_retryReveal;
    bool m_isHeld = false;
    /// As the screen has seen them since it opened: what happened before does not hold the countdown.
    bool m_isPaused = false;
    bool m_hasFocus = true;
};

}  // namespace ViewModels
