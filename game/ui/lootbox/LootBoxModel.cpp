/*
 * Carries a loot box from its opening to the next level. `LootBox` finds the screen's model and
 * `Open` fills in the state, which the screen shows through the subjects. `ClaimWithAd` plays a
 * video, and `OnVideoWatched` pays and then calls `Continue`, which can also be called directly to
 * leave without the reward. `lootboxValid` makes sure that a box is left only once.
 */
#include "game/ui/lootbox/LootBoxModel.h"

#include "game/flow/GameManager.h"
#include "game/flow/UIManager.h"
#include "game/flow/hud/CoinManager.h"
#include "game/flow/levels/LevelManager.h"
#include "game/flow/shop/InventoryManager.h"
#include "game/flow/shop/ShopManager.h"
#include "game/ui/lootbox/LootBoxViewModel.h"
#include "game/ui/topbar/TopBarViewModel.h"
#include "sdk/ads/Orvex.h"

namespace Models {
namespace {

constexpr float kFadeSeconds = 1;
constexpr int kFlyingCoins = 10;

// Allows for rounding: 0.9999995 is full, 0.999 is not, and neither is 1.2.
bool IsFull(float progress) {
    return std::abs(1 - progress) <
           std::max(0.000001f * std::max(std::abs(progress), 1.0f), 8 * std::numeric_limits<float>::denorm_min());
}

}  // namespace

void LootBoxModel::LootBox(float progressPrevious, float progressNow, const Asset<LootBoxData>& lootBox) {
    if (!lootBox) return;
    const auto screen = UIModule::Get<ViewModels::LootBoxViewModel>();
    if (screen) screen->Model().Open(progressPrevious, progressNow, lootBox);
}

void LootBoxModel::Open(float progressPrevious, float progressNow, const Asset<LootBoxData>& lootBox) {
    lootboxValid = true;
    rewardedCoinAmount = 0;
    ViewModels::TopBar().Model().ShowMoney.SetValue(true);
    Locked.SetValue(false);
    RewardId.SetValue(lootBox->adRewardId);
    RewardQuantity.SetValue(lootBox->quantity);
    // The old progress is set before the screen opens and the new one in the callback, so the
    // gauge has a change to animate.
    FillPercentage.SetValue(progressPrevious);
    ShowAdContainer.SetValue(IsFull(progressNow));
    rewardIsAlreadyUnlocked = game::ShopManager::IsUnlocked(lootBox->adRewardId);
    rewardedLootBox = lootBox;
    CanWatchAd.SetValue(ZandrelGames::OrvexModule::Orvex::RewardedVideo().IsLoaded());
    UIModule::Get<ViewModels::LootBoxViewModel>()->Open([this, progressNow] { FillPercentage.SetValue(progressNow); });
}

void LootBoxModel::ClaimWithAd() {
    if (!lootboxValid || Locked.Value()) return;
    // Blocks a second video. A failure unlocks it again; after success it stays locked until the
    // next `Open`.
    Locked.SetValue(true);
    const auto screen = UIModule::Get<ViewModels::LootBoxViewModel>();
    const auto watched = engine::WhileAlive(*screen, [this] { OnVideoWatched(); });
    const auto failed = engine::WhileAlive(*screen, [this] { Locked.SetValue(false); });
    Managers::GameManager::ShowRewardedVideo(watched, failed, "LootBoxRewardShow");
}

void LootBoxModel::OnVideoWatched() {
    if (!lootboxValid) return;
    if (rewardedLootBox) rewardedLootBox->CollectWithAd();
    // The amount is set to 0 as it is taken, so it can't be paid twice. It is 0 unless the screen
    // found the reward already owned.
    if (const int coins = std::exchange(rewardedCoinAmount, 0); coins != 0) {
        game::InventoryManager::AddCoin(coins);
        game::CoinManager::Instance()->AddCoinsHouse(kFlyingCoins);
        ViewModels::TopBar().Model().Money.SetValue(game::InventoryManager::GetCoin());
    }
    Continue();
}

void LootBoxModel::Continue() {
    // A second tap during the fade finds the box no longer valid and stops here.
    if (!std::exchange(lootboxValid, false)) return;
    const auto leave = [] {
        Managers::LevelManager::Instance()->DisposeLevel();
        UIModule::Get<ViewModels::LootBoxViewModel>()->CloseImmediate();
        Managers::GameManager::Instance()->TransitionToNextLevel();
    };
    Managers::UIManager::Instance()->FadeIn({}, leave, kFadeSeconds);
}

}  // namespace Models
