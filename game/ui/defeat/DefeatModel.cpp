#include "game/ui/defeat/DefeatModel.h"

#include "sdk/ads/Orvex.h"

namespace Models {

void DefeatModel::InitializeAdState() {
    CanWatchAd.SetValue(ZandrelGames::OrvexModule::Orvex::RewardedVideo().IsLoaded());
}

}  // namespace Models
