#pragma once

#include "engine/Engine.h"
#include "game/flow/progress/LootBoxData.h"
#include "sdk/foundation/framework/Subject.h"

namespace Models {

/// The box on offer after a win, and whether its reward has been claimed.
class LootBoxModel {
public:
    /// The reward was owned when the screen opened; a video then pays its price in coins.
    bool rewardIsAlreadyUnlocked = false;
    Subject<float> FillPercentage{0};
    Subject<std::string> RewardId{std::string()};
    Subject<int> RewardQuantity{1};
    /// The box is full, so the reward is on offer.
    Subject<bool> ShowAdContainer{false};
    Subject<bool> CanWatchAd{false};
    Subject<bool> Locked{false};
    Asset<LootBoxData> rewardedLootBox;
    /// From the opening until the player goes on.
    bool lootboxValid = false;
    /// What a video pays in place of an owned reward; 0 once paid.
    int rewardedCoinAmount = 0;

    /// Opens the popup on that box; nothing without one.
    static void LootBox(float progressPrevious, float progressNow, const Asset<LootBoxData>& lootBox);
    static void LootBox(const LootBoxProgress& progress) { LootBox(progress.previous, progress.current, progress.box); }

    void ClaimWithAd();
    /// Goes on to the next level, once.
    void Continue();
    void OnRewardedReadyStatusChanged(bool isReady) { CanWatchAd.SetValue(isReady); }

private:
    void Open(float progressPrevious, float progressNow, const Asset<LootBoxData>& lootBox);
    void OnVideoWatched();
};

}  // namespace Models
