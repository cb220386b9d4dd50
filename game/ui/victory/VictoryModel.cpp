#include "game/ui/victory/VictoryModel.h"

#include "sdk/ads/Orvex.h"

namespace Models {

void VictoryModel::PointUpdate() {
    for (Subject<int>* counter : {&TotalKill, &EarnedMoney, &HeadMoney, &ExMoney, &OneShotMoney, &LevelComplete}) {
        counter->SetValue(0);
    }
}

void VictoryModel::InitializeAdStateTracking() {
    CanWatchAd.SetValue(ZandrelGames::OrvexModule::Orvex::RewardedVideo().IsLoaded());
}

}  // namespace Models
