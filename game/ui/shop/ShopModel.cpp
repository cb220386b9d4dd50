#include "game/ui/shop/ShopModel.h"

#include "sdk/ads/Orvex.h"

namespace Models {

void ShopModel::Initialize() {
    CanWatchAds.SetValue(ZandrelGames::OrvexModule::Orvex::RewardedVideo().IsLoaded());
}

}  // namespace Models
