/*
 * Pays a won level's coins into the inventory once per showing, with or without a multiplier.
 * `BeginShowing` puts `m_stage` at Choosing. A press of continue goes straight to Paid, while the
 * video offer passes through AwaitingVideo and Multiplied and then ends in the same `Continue`.
 * The delayed steps and video answers that come before payment check `m_stage` first, so once one
 * path has paid, the others do nothing.
 */
#include "game/ui/victory/VictoryModel.h"

#include "game/flow/GameManager.h"
#include "game/flow/UIManager.h"
#include "game/flow/hud/CoinManager.h"
#include "game/flow/progress/LootBoxManager.h"
#include "game/flow/shop/InventoryManager.h"
#include "game/flow/utilities/WaitUtils.h"
#include "game/ui/lootbox/LootBoxViewModel.h"
#include "game/ui/topbar/TopBarViewModel.h"
#include "game/ui/victory/VictoryViewModel.h"
#include "sdk/ads/Orvex.h"

namespace Models {
namespace {

using game::WaitUtils;
using Managers::GameManager;
using ViewModels::VictoryViewModel;

// The same number flies whatever sum is paid.
constexpr int kFlyingCoins = 10;
constexpr float kFixedMultiplier = 2;
// In real seconds.
constexpr float kCoinsLandedDelay = 2;
constexpr float kStoppedBarDelay = 0.6f;
// Twice the 1.5 seconds in which the view model counts the total up, so the multiplied sum can be
// read before it is paid.
constexpr float kMultipliedCountDelay = 3;

VictoryViewModel& Screen() {
    return *UIModule::Get<VictoryViewModel>();
}

void FlyCoins() {
    game::CoinManager::Instance()->AddCoinsHouse(kFlyingCoins);
}

/// The map and the loot box that may follow the screen show the balance themselves.
bool NextScreenShowsMoney() {
    const auto lootBox = UIModule::Get<ViewModels::LootBoxViewModel>();
    return Managers::UIManager::Instance()->MapShown() || (lootBox && lootBox->View().IsActive());
}

// A full loot box is handed on while this screen is still open. Otherwise the screen closes first,
// and an empty progress is passed.
void LeaveScreen() {
    GameManager& game = *GameManager::Instance();
    const LootBoxProgress progress = game::LootBoxManager::Instance()->GetLootBoxProgress(game.LastCompletedLevel());
    if (progress.IsFull()) return game.CheckAndShowLootBoxPopup<VictoryViewModel>(progress);
    Screen().CloseImmediate();
    game.CheckAndShowLootBoxPopup<VictoryViewModel>({});
}

}  // namespace

void VictoryModel::PointUpdate() {
    for (Subject<int>* counter : {&TotalKill, &EarnedMoney, &HeadMoney, &ExMoney, &OneShotMoney, &LevelComplete}) {
        counter->SetValue(0);
    }
}

void VictoryModel::InitializeAdStateTracking() {
    CanWatchAd.SetValue(ZandrelGames::OrvexModule::Orvex::RewardedVideo().IsLoaded());
}

void VictoryModel::Continue() {
    // The stage becomes Paid before anything else happens, so a second press, or the timer in
    // `Multiply`, cannot pay again.
    if (std::exchange(m_stage, Stage::Paid) == Stage::Paid) return;
    // After `RewardedContinue` the flag is already set, and `Multiply` flies the coins itself. The
    // test prevents a second burst.
    if (!CompletedInteraction.Value()) FlyCoins();
    CompletedInteraction.SetValue(true);
    Pay();
    LeaveScreen();
}

void VictoryModel::Pay() {
    // The coins must be added before `PointUpdate`, which sets `EarnedMoney` to 0.
    game::InventoryManager::AddCoin(EarnedMoney.Value());
    game::InventoryManager::ShowBalance();
    PointUpdate();
    WaitUtils::WaitAndDo(true, kCoinsLandedDelay, engine::WhileAlive(Screen(), [this] {
                             if (!NextScreenShowsMoney()) ViewModels::TopBar().Model().ShowMoney.SetValue(false);
                             // The action is taken out before it runs, so it runs once and one
                             // that sets a new `closeAction` does not lose it.
                             if (const Action action = std::exchange(closeAction, {})) action();
                         }));
}

void VictoryModel::RewardedContinue() {
    if (m_stage != Stage::Choosing) return;
    // Leaving Choosing at once makes further taps do nothing during the wait and the video.
    m_stage = Stage::AwaitingVideo;
    CompletedInteraction.SetValue(true);

    const Views::VictoryView& view = Screen().View();
    if (!view.ShowsMultiplierBar()) return AskForVideo("GetMoreCoinsRewardShow");
    view.gambling->SpinComplete();
    WaitUtils::WaitAndDo(true, kStoppedBarDelay, engine::WhileAlive(Screen(), [this] {
                             // Continue may have been pressed while the stopped bar was on show.
                             // The stage is then Paid, and no video is asked for.
                             if (m_stage == Stage::AwaitingVideo) AskForVideo("GamblingRewardShow");
                         }));
}

void VictoryModel::AskForVideo(const std::string& tag) {
    const auto answer = [this](bool watched) {
        return engine::WhileAlive(Screen(), [this, watched] {
            // The first answer counts. Either one leaves AwaitingVideo, and a refusal returns to
            // Choosing so that the offer can be taken again.
            if (m_stage != Stage::AwaitingVideo) return;
            m_stage = watched ? Stage::Multiplied : Stage::Choosing;
            if (watched) Multiply();
        });
    };
    GameManager::ShowRewardedVideo(answer(true), answer(false), tag);
}

void VictoryModel::Multiply() {
    const Views::VictoryView& view = Screen().View();
    const float multiplier = view.ShowsMultiplierBar() ? view.gambling->rewardCount : kFixedMultiplier;
    // The cast drops the fraction: 75 coins at 2.5 give 187.
    EarnedMoney.SetValue(static_cast<int>(static_cast<float>(EarnedMoney.Value()) * multiplier));
    CanWatchAd.SetValue(false);
    view.continueButton->SetInteractable(false);
    WaitUtils::WaitAndDo(true, kMultipliedCountDelay, engine::WhileAlive(Screen(), [this] {
                             if (m_stage != Stage::Multiplied) return;
                             FlyCoins();
                             Continue();
                         }));
}

void VictoryModel::MapButtonControl() {
    // Both buttons go before `Continue`, whichever of them was pressed.
    Screen().View().continueButton->Object().SetActive(false);
    Screen().View().mapButton->Object().SetActive(false);
    Continue();
}

void VictoryModel::CrossPromoLargeClose() {
    Screen().View().crossPromoLargePopup->SetActive(false);
}

}  // namespace Models
