/*
 * Takes one opening of the wheel from the start button through the spin and the prize to the
 * payment. `m_phase` is shared by buttons, routines and video callbacks: a tap or callback acts
 * only if it finds the phase it expects, and moves it on at once. Start leads to `Run`, which ends
 * in the prize panel; collecting or a video leads to `Pay`, which throws the coins and closes the
 * popup. Binding resets the phase for the next opening.
 */
#include "game/ui/rocketluck/RocketLuckViewModel.h"

#include "game/flow/GameManager.h"
#include "game/flow/hud/UIEffects.h"
#include "game/flow/progress/RocketLuckManager.h"
#include "game/flow/shop/InventoryManager.h"
#include "game/flow/utilities/WaitUtils.h"
#include "game/ui/topbar/TopBarViewModel.h"

namespace ViewModels {
namespace {

using engine::Tweens;
using game::RocketLuckManager;
using game::WaitUtils;

constexpr float kShortestFastPhase = 0.3f;
constexpr float kLongestFastPhase = 0.9f;
constexpr float kShakeSeconds = 0.5f;
constexpr float kShakeStrength = 0.4f;
constexpr int kShakeVibrato = 10;
constexpr float kShakeRandomness = 90;

constexpr int kVideoFactor = 2;
constexpr float kDoublingScale = 1.5f;
constexpr float kDoublingSeconds = 0.3f;

constexpr int kThrows = 5;
constexpr float kSecondsBetweenThrows = 0.1f;
constexpr float kFlightSeconds = 0.3f;
constexpr float kLandingScale = 0.1f;
// The last coin leaves after four pauses of 0.1 s and flies 0.3 s, about 0.7 s in all at normal
// speed, so the popup outlasts it.
constexpr float kClosingDelay = 0.8f;
constexpr float kShineSize = 240;
constexpr float kShineSeconds = 0.3f;
constexpr float kShineDegrees = 40;

Asset<engine::Sprite> GoldIcon() {
    return RocketLuckManager::Instance()->rewardIcons.at(RocketLuckManager::RewardType::Gold);
}

}  // namespace

void RocketLuckViewModel::Bind() {
    Views::RocketLuckView& widgets = View();
    m_phase = Phase::Idle;
    widgets.SetResponsive();
    ShowRewards();
    widgets.Highlight(-1);
    widgets.startButton->Object().SetActive(true);

    m_bindings += widgets.startButton->OnClick().Add(this, &RocketLuckViewModel::OnStartButtonClick);
    m_bindings += widgets.wonPanelCollectButton->OnClick().Add(this, &RocketLuckViewModel::OnCollectButtonClick);
    m_bindings += widgets.wonPanelX2WithAd->OnClick().Add(this, &RocketLuckViewModel::OpenAd);
}

void RocketLuckViewModel::Unbind() {
    // A prize left on show would lie over the wheel at the next opening.
    View().wonPanel->Object().SetActive(false);
    // `DoubleAndPay` takes the buttons out of reach and leaves it to this line to restore them.
    View().SetPrizeButtonsInteractable(true);
}

// Of two taps in a row, the second finds the phase already moved on and does nothing.
bool RocketLuckViewModel::Advance(Phase expected, Phase next) {
    if (m_phase != expected) return false;
    m_phase = next;
    return true;
}

void RocketLuckViewModel::ShowRewards() {
    Model().GenerateRewards(RocketLuckManager::Instance()->LuckMultiplier);
    for (int slot = 0; slot < Models::RocketLuckModel::kSlotCount; ++slot) {
        View().icons.at(slot)->SetSprite(GoldIcon());
        View().rewardCounts.at(slot)->SetText(std::to_string(Model().rewardCounts[slot]));
    }
}

void RocketLuckViewModel::OnStartButtonClick() {
    if (!Advance(Phase::Idle, Phase::Running)) return;
    View().startButton->Object().SetActive(false);
    // Must precede the timer below, since it switches the fast phase on and `SlowDown` switches it
    // off.
    Model().StartRun();
    const float fastPhase = Random::Range(kShortestFastPhase, kLongestFastPhase);
    StartRoutine(WaitUtils::Execute(true, fastPhase, [this] { Model().SlowDown(); }));
    StartRoutine(Run());
}

engine::Routine RocketLuckViewModel::Run() {
    while (true) {
        const float seconds = Model().ChangeStep();
        View().Highlight(Model().CurrentStep());
        View().PlayTick(Model().CurrentStep());
        // Checked after the light and the tick, because the step that ends the run still moves on
        // to the winning slot.
        if (seconds == 0) break;
        co_await engine::Seconds(seconds);
    }
    Tweens::ShakeScale(*View().highLighters.at(Model().CurrentStep()), kShakeStrength, kShakeSeconds, kShakeVibrato,
                       kShakeRandomness);
    co_await engine::Seconds(kShakeSeconds);
    m_phase = Phase::Won;
    View().OpenWonPanel(GoldIcon(), Model().Prize());
}

void RocketLuckViewModel::OnCollectButtonClick() {
    if (Advance(Phase::Won, Phase::Paying)) StartRoutine(Pay(Model().Prize()));
}

void RocketLuckViewModel::OpenAd() {
    if (!Advance(Phase::Won, Phase::WatchingAd)) return;
    Managers::GameManager::ShowRewardedVideo(engine::WhileAlive(*this, [this] { OnAdEnded(true); }),
                                             engine::WhileAlive(*this, [this] { OnAdEnded(false); }), "RocketLuck_x2");
}

void RocketLuckViewModel::OnAdEnded(bool watched) {
    // A video that fails still pays the single prize. Should both callbacks arrive, the first has
    // left `WatchingAd` and the second is dropped.
    if (Advance(Phase::WatchingAd, Phase::Paying)) StartRoutine(watched ? DoubleAndPay() : Pay(Model().Prize()));
}

engine::Routine RocketLuckViewModel::DoubleAndPay() {
    const int coins = kVideoFactor * Model().Prize();
    const Ref<engine::Text> count = View().wonPanelCount;
    // The phase already bars a second payment; this also takes the buttons out of reach while the
    // number grows.
    View().SetPrizeButtonsInteractable(false);
    Tweens::Scale(count->Object(), Vec3(kDoublingScale), kDoublingSeconds);
    co_await engine::Seconds(kDoublingSeconds);
    count->SetText(std::to_string(coins));
    Tweens::Scale(count->Object(), engine::kOne, kDoublingSeconds);
    co_await engine::Seconds(kDoublingSeconds);
    StartRoutine(Pay(coins));
}

engine::Routine RocketLuckViewModel::Pay(int coins) {
    View().ShowPrizeButtons(false);
    TopBar().Model().ShowMoney.SetValue(true);
    // Started ahead of the throws so that its delay runs alongside them instead of after them.
    StartRoutine(WaitUtils::Execute(true, kClosingDelay, [this] { Close(); }));
    // Each of the five coins brings a fifth of the prize, cut to whole coins, as it lands.
    for (int index = 0; index < kThrows; ++index) {
        // A prize of 250 arrives as five times 50.
        ThrowCoin(index, coins / kThrows);
        // Counts real time, so the throws keep their pace whatever game time does.
        co_await engine::RealSeconds(kSecondsBetweenThrows);
    }
}

void RocketLuckViewModel::ThrowCoin(int index, int coins) {
    SceneObject& icon = View().wonPanelIcon->Object();
    const Ref<SceneObject> coin = engine::Instantiate(icon, icon.Parent());
    const Vec3 counter = TopBar().View().moneyIndicator->Object().Position();
    Tweens::Move(*coin, counter, kFlightSeconds);
    // The scaling lasts as long as the move, so its end marks the landing. The coins are added
    // only here, which is why the popup has to stay open until the last one lands.
    Tweens::Scale(*coin, Vec3(kLandingScale), kFlightSeconds).OnComplete([this, coin, counter, index, coins] {
        game::InventoryManager::AddCoin(coins);
        game::InventoryManager::ShowBalance();
        game::UIEffects::Instance()->Shine(counter, kShineSize, kShineSeconds, kShineDegrees);
        View().PlayTick(index);
        engine::Destroy(coin);
    });
}

}  // namespace ViewModels
