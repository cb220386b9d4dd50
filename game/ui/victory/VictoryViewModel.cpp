/*
 * Connects the victory model to its widgets for one showing. `Bind` opens the model's stage, then
 * attaches the counters and buttons, chooses between bar and fixed offer, and starts the timed
 * reveal of the continue button. Counter changes flow from the model through number animators to
 * the labels, and clicks flow back to the model. `m_continueRoutine` is shared by the opening and
 * the interstitial handlers, so at most one reveal is pending. `Unbind` stops the timer and the
 * pulses and switches the bar off.
 */
#include "game/ui/victory/VictoryViewModel.h"

#include "engine/audio/AudioSource.h"
#include "game/flow/GameManager.h"
#include "game/flow/feedback/AudioManager.h"
#include "game/flow/feedback/LocalizationManager.h"
#include "game/flow/hud/DistanceGUIManager.h"
#include "game/flow/progress/LootBoxManager.h"
#include "game/flow/progress/ManualRemoteConfigSettings.h"
#include "game/flow/utilities/WaitUtils.h"
#include "game/ui/widgets/Pop.h"
#include "game/ui/widgets/Pulse.h"
#include "sdk/ads/Orvex.h"

namespace ViewModels {
namespace {

using engine::Tweens;
using Managers::GameManager;
using Models::VictoryModel;
using ZandrelGames::OrvexModule::Orvex;

constexpr float kCountingSeconds = 1.5f;
// A quarter of a second longer than the total takes to count up.
constexpr float kContinueButtonDelay = 1.75f;
constexpr float kLootBoxFillSeconds = 0.8f;
constexpr int kLevelsBetweenBars = 2;

constexpr float kPulseScale = 1.2f;
constexpr Color kPulseFrom{0.75f, 0.75f, 0.75f, 1};
constexpr Color kPulseTo{0, 1, 0, 1};
constexpr Color kNoOffer{0.5f, 0.5f, 0.5f, 1};

}  // namespace

void VictoryViewModel::Bind() {
    // Until this call the model's stage is Paid, from its initial value or the last showing, and
    // both `Continue` and `RewardedContinue` would return at once.
    Model().BeginShowing();
    game::AudioManager::Instance()->Register(View().contentRoot->GetComponent<engine::AudioSource>());
    BindCounters();
    BindButtons();
    BindVideoOffer();
    ShowBestDistance();
    ShowLootBoxProgress();

    RevealContinueButtonLater();
    m_interstitialShown = Orvex::Interstitial().Shown.Add(this, [this](const auto& /*ad*/) { BeforeIntersButton(); });
    m_interstitialClosed = Orvex::Interstitial().Closed.Add(this, [this](bool /*closed*/) { AfterIntersButton(); });
}

void VictoryViewModel::Unbind() {
    // Called directly for its effect on the widgets: it ends the endless pulses and leaves the
    // button grey at normal scale.
    OnCanWatchAdChanged(false, false);
    m_continueRoutine.Stop();
    m_interstitialShown.Cancel();
    m_interstitialClosed.Cancel();
    m_counters.clear();
    game::AudioManager::Instance()->Unregister(View().contentRoot->GetComponent<engine::AudioSource>());
    // Disabling the bar also resets it, through its `OnDisable`.
    View().gambling->Object().SetActive(false);
}

void VictoryViewModel::BindCounters() {
    VictoryModel& model = Model();
    const Views::VictoryView& widgets = View();
    // The total alone is given time to count; the bonuses pass 0 seconds.
    BindCounter(model.EarnedMoney, widgets.earnedMoneyIndicator, kCountingSeconds, "+ {0:n0}");
    BindCounter(model.HeadMoney, widgets.headMoneyIndicator, 0, "+ {0:n0}");
    BindCounter(model.OneShotMoney, widgets.oneShotTwoKillIndicator, 0, "+ {0:n0}");
    BindCounter(model.ExMoney, widgets.exMoneyIndicator, 0, "+ {0:n0}");
    BindCounter(model.LevelComplete, widgets.completeIndicator, 0, "+{0:n0}");
}

void VictoryViewModel::BindCounter(Subject<int>& counter, Ref<engine::Text> label, float seconds,
                                   std::string_view format) {
    // The subscription keeps the animator's address. A deque does not move its elements when one
    // is added at the end, so the earlier addresses stay valid; a vector could break them.
    auto& animator = m_counters.emplace_back(label, seconds, [format](int value) { return Format(format, value); });
    m_bindings += counter.Subscribe(&animator, &Utilities::NumberAnimator::Follow);
}

void VictoryViewModel::BindButtons() {
    const Views::VictoryView& widgets = View();
    // `Multiply` locks this button, so each showing has to unlock it.
    widgets.continueButton->SetInteractable(true);
    widgets.mapButton->Object().SetActive(false);
    m_bindings += widgets.continueButton->OnClick().Add(&Model(), &VictoryModel::Continue);
    m_bindings += widgets.mapButton->OnClick().Add(&Model(), &VictoryModel::MapButtonControl);
    m_bindings += widgets.multiplyRewardAdButton->OnClick().Add(&Model(), &VictoryModel::RewardedContinue);
    m_bindings += widgets.crossPromoLargeCloseButton->OnClick().Add(&Model(), &VictoryModel::CrossPromoLargeClose);
}

void VictoryViewModel::BindVideoOffer() {
    Model().InitializeAdStateTracking();
    m_bindings += Model().CanWatchAd.Subscribe(this, &VictoryViewModel::OnCanWatchAdChanged);
    // Must be set before `OfferBarEvery`, which reads it.
    View().showGampling = true;
    OfferBarEvery(kLevelsBetweenBars);
    // With no video loaded, the offer starts grey and a load is requested.
    if (!Model().CanWatchAd.Value()) Orvex::RewardedVideo().Load();
}

void VictoryViewModel::GamblingSystemController() {
    const auto settings = engine::Assets::Load<game::ManualRemoteConfigSettings>("Config/ManualRemoteConfigSettings");
    View().showGampling = settings->rewardShow;
    // An index below 1 counts as 1. With `levelShowIndex` 0 and `moreIndex` 2 the sum is 3, so the
    // bar appears after levels 3, 6 and 9.
    OfferBarEvery(std::max(settings->levelShowIndex, 1) + settings->moreIndex);
}

void VictoryViewModel::OfferBarEvery(int levels) {
    const Views::VictoryView& widgets = View();
    // A negative `moreIndex` can bring the sum to 0, and the middle test then keeps the remainder
    // from dividing by zero. With 2, level 4 shows the bar and level 5 the fixed offer.
    const bool showsBar = widgets.showGampling && levels != 0 && GameManager::LastCompletedLevel() % levels == 0;
    widgets.gambling->Object().SetActive(showsBar);
    widgets.claimCount->SetActive(!showsBar);
    if (showsBar) widgets.gambling->BeginSweep();
}

void VictoryViewModel::OnCanWatchAdChanged(bool /*init*/, bool canWatch) {
    engine::Button& button = *View().multiplyRewardAdButton;
    engine::Image& rim = *button.GetComponent<engine::Image>();
    SceneObject& container = *View().multiplyRewardAdButtonContainer;

    // Old pulses end first, so repeated calls do not stack endless tweens. A tween can stop
    // anywhere in its swing, hence the colour and scale are set afresh below.
    Tweens::Kill(rim);
    Tweens::Kill(container);
    rim.SetColor(canWatch ? kPulseFrom : kNoOffer);
    container.SetLocalScale(engine::kOne);
    button.SetInteractable(canWatch);
    if (!canWatch) return;
    Views::Pulsing(engine::UiTweens::Tint(rim, kPulseTo, Views::kPulseSeconds));
    Views::Pulse(container, kPulseScale);
}

void VictoryViewModel::ShowBestDistance() {
    const std::string caption = game::LocalizationManager::GetLocalizationString("Best Distance : m");
    const float distance = game::DistanceGUIManager::distanceGUI()->BestDistance;
    View().bestDistance->SetText(Format("{0}:  {1:0.00}m", caption, distance));
}

void VictoryViewModel::ShowLootBoxProgress() {
    const auto progress = game::LootBoxManager::Instance()->GetLootBoxProgress(GameManager::LastCompletedLevel());
    // A level without a loot box in progress hides the whole block, and the label and image are
    // left untouched.
    View().lootBoxRoot->SetActive(progress.box != nullptr);
    if (!progress.box) return;

    const auto show = [image = View().lootBoxImage, label = View().lootBoxText](float fill) {
        image->SetFillAmount(fill);
        // Progress is a fraction, and the cast cuts the percentage down: 0.375 reads "%37".
        label->SetText(Format("%{0}", static_cast<int>(fill * 100)));
    };
    // Puts up the old progress at once, so the bar does not show an earlier fill before the
    // tween's first step.
    show(progress.previous);
    Tweens::Between(View().lootBoxImage, progress.previous, progress.current, kLootBoxFillSeconds, show)
        .SetEase(engine::Ease::Linear)
        .Unscaled();
}

void VictoryViewModel::HideContinueButton() {
    // Stopping the timer comes first; a pending reveal would bring the button back after it was
    // hidden.
    m_continueRoutine.Stop();
    Views::HideUntilPop(View().continueButton->Object());
}

void VictoryViewModel::RevealContinueButtonLater() {
    HideContinueButton();
    const auto reveal = [this] { Views::PopIn(View().continueButton->Object()); };
    m_continueRoutine = StartRoutine(game::WaitUtils::Execute(true, kContinueButtonDelay, reveal));
}

// Cancelling its own subscription makes this answer just the first interstitial of a showing.
void VictoryViewModel::BeforeIntersButton() {
    HideContinueButton();
    m_interstitialShown.Cancel();
}

void VictoryViewModel::AfterIntersButton() {
    HideContinueButton();
    // The subscription to closing lasts until the button is back, so another close during the wait
    // starts the delay again.
    const auto reveal = [this] {
        Views::PopIn(View().continueButton->Object());
        m_interstitialClosed.Cancel();
    };
    m_continueRoutine = StartRoutine(game::WaitUtils::Execute(true, kContinueButtonDelay, reveal));
}

}  // namespace ViewModels
