#pragma once

#include "engine/Engine.h"
#include "sdk/foundation/framework/Subject.h"

namespace Models {

class VictoryModel {
public:
    /// What the level pays in all.
    Subject<int> EarnedMoney{0};
    /// The bonuses for the targets, the rounds left, an explosive and the win itself.
    Subject<int> HeadMoney{0};
    Subject<int> OneShotMoney{0};
    Subject<int> ExMoney{0};
    Subject<int> LevelComplete{0};
    Subject<int> TotalKill{0};
    Subject<bool> CanWatchAd{true};
    /// The player has pressed continue or multiply.
    Subject<bool> CompletedInteraction{false};
    Action closeAction;

    /// Sets the six counters to 0.
    void PointUpdate();
    void InitializeAdStateTracking();
    void DisposeAdStateTracking() { CanWatchAd.SetValue(false); }

    /// Starts a showing, which is paid once and multiplied at most once.
    void BeginShowing() { m_stage = Stage::Choosing; }
    /// Pays the coins and leaves for the loot box or the map.
    void Continue();
    /// Multiplies the coins for a video, and continues some seconds after it.
    void RewardedContinue();
    void MapButtonControl();
    void CrossPromoLargeClose();

private:
    enum class Stage { Choosing, AwaitingVideo, Multiplied, Paid };

    void AskForVideo(const std::string& tag);
    void Multiply();
    void Pay();

    Stage m_stage = Stage::Paid;
};

}  // namespace Models
