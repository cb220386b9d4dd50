/*
 * Drives the defeat popup: it ties the buttons to the model, drains the heart with the countdown
 * and retries when time is up. UpdateHold gathers the reasons to stop the clock, and runs on
 * events as well as on each update, because a full-screen ad is polled. The countdown exists from
 * Bind to Unbind, so code that can run outside that span tests for it or for an active view.
 */
#include "game/ui/defeat/DefeatViewModel.h"

#include "game/flow/GameManager.h"
#include "game/flow/utilities/WaitUtils.h"
#include "game/ui/widgets/Pop.h"
#include "sdk/ads/Orvex.h"

namespace ViewModels {
namespace {

using Models::DefeatModel;

constexpr float kRetryButtonDelay = 2;

/// A full-screen ad takes the screen from the player as the background does. On a phone it pauses the game; here it is
/// drawn over the running game, so it is asked for.
bool AnAdCoversTheScreen() {
    using ZandrelGames::OrvexModule::Orvex;
    return Orvex::Interstitial().IsShowing() || Orvex::AppOpen().IsShowing();
}

}  // namespace

void DefeatViewModel::Describe(engine::Fields<DefeatViewModel>& fields) {
    fields.Extends<ViewModelBase>();
    fields.Operation("SkipActive", &DefeatViewModel::SkipActive);
}

void DefeatViewModel::Bind() {
    DefeatModel& model = Model();
    const Views::DefeatView& widgets = View();

    // The model and the fields are reset before the subscriptions below, whose first report,
    // marked init, can already reach UpdateHold.
    model.BeginShowing();
    m_countdown.emplace(DefeatModel::duration);
    m_isHeld = false;
    m_isPaused = false;
    m_hasFocus = true;
    widgets.heartIndicator->SetFillAmount(1);

    m_bindings += widgets.retryButton->OnClick().Add(&model, &DefeatModel::Retry);
    m_bindings += widgets.skipButton->OnClick().Add(&model, &DefeatModel::Skip);
    m_bindings += widgets.continueAdButton->OnClick().Add(&model, &DefeatModel::Continue);
    m_bindings += widgets.shopButton->OnClick().Add(&model, &DefeatModel::OpenShop);
    m_bindings += model.CanWatchAd.Subscribe(this, &DefeatViewModel::OnCanWatchAdChanged);
    m_bindings += model.VideoPending.Subscribe([this](bool /*init*/, bool /*pending*/) { UpdateHold(); });
    m_bindings += model.Locked.Subscribe([this](bool init, bool locked) {
        // At first the shield belongs to the opening animation.
        if (!init) View().ToggleScreenBlocker(locked);
    });

    Views::HideUntilPop(widgets.retryButton->Object());
    m_retryReveal = StartRoutine(game::WaitUtils::Execute(true, kRetryButtonDelay, [this] { RevealRetryButton(); }));
}

void DefeatViewModel::Unbind() {
    m_countdown.reset();
    // Otherwise a popup closed within two seconds would still ask for the interstitial and reveal
    // the button.
    m_retryReveal.Stop();
}

void DefeatViewModel::OnApplicationPause(bool paused) {
    if (!View().IsActive()) return;
    m_isPaused = paused;
    UpdateHold();
}

void DefeatViewModel::OnApplicationFocus(bool focused) {
    if (!View().IsActive()) return;
    m_hasFocus = focused;
    UpdateHold();
}

void DefeatViewModel::Update() {
    if (!m_countdown) return;
    UpdateHold();
    // With 4 of the 10 seconds left, the heart is filled to 0.4.
    View().heartIndicator->SetFillAmount(static_cast<float>(m_countdown->RemainingSeconds()) / DefeatModel::duration);
    const bool isSettled = View().CanClose();
    // A finished countdown still waits while it is held or the view cannot close yet. The test
    // repeats on each update, so the retry follows once both have cleared.
    if (m_countdown->Finished() && !m_isHeld && isSettled) Model().Retry();
}

void DefeatViewModel::OnCanWatchAdChanged(bool /*init*/, bool canWatch) {
    View().continueAdButton->SetInteractable(canWatch);
    UpdateHold();
}

void DefeatViewModel::UpdateHold() {
    if (!m_countdown) return;
    // An offer that cannot be taken does not run out: while no video is available the clock
    // stands, and no automatic retry comes. Leaving the popup clears CanWatchAd too, which holds
    // the clock from then on.
    const bool hold = !Model().CanWatchAd.Value() || Model().VideoPending.Value() || m_isPaused || !m_hasFocus ||
                      AnAdCoversTheScreen();
    // Stores the new answer and compares it with the old one, so the countdown is told only of
    // changes although this runs on each update.
    if (std::exchange(m_isHeld, hold) != hold) m_countdown->SetBlockState(hold);
}

void DefeatViewModel::RevealRetryButton() {
    // The interstitial is asked for first; while it shows, UpdateHold keeps the countdown still.
    Managers::GameManager::ShowInterstitial("LevelDefeatIntersShow");
    Views::PopIn(View().retryButton->Object());
}

}  // namespace ViewModels
