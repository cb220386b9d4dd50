#pragma once

#include "game/flow/shop/ItemData.h"

#include <optional>

namespace Enumerations {
/// The first three are skins. A key or a box grants nothing.
enum class LeagueRewardItemCategory { Bow, Arrow, Armor, Key, Box, Coin, NoAds };
}  // namespace Enumerations

namespace Models {

struct LeagueReward {
    Enumerations::LeagueRewardItemCategory category = Enumerations::LeagueRewardItemCategory::Coin;
    int amount = 0;
    std::string rewardName;
    /// The item's own picture when not set.
    Asset<engine::Sprite> rewardImage;
    Asset<ItemData> rewardItem;

    static void Describe(engine::Fields<LeagueReward>& fields);

    Asset<engine::Sprite> Picture() const;
    /// Coins fly from that object.
    void Grant(const SceneObject& from) const;
};

/// One league of the table. The screen's header calls it by the name of its file.
class LeagueData : public engine::DataAsset {
public:
    /// Its place in the table and its key in the claim records.
    int rankID = 0;
    /// What the saved league key refers to.
    int leagueOrder = 0;
    std::string leagueName;
    /// The points from the start of the league before to the start of this one.
    int leagueTresholdXp = 0;
    Asset<engine::Sprite> leagueImage;
    /// Its emblem.
    Template leaugeImageTemplate;

    LeagueReward reward;
    bool hasAdRewardedItem = false;
    /// Offered for a video once `reward` is claimed.
    std::optional<LeagueReward> adReward;
    /// For holders of the league pass, which every player is.
    LeagueReward battlePassReward;

    static void Describe(engine::Fields<LeagueData>& fields);

    bool OffersAdReward() const { return hasAdRewardedItem && adReward; }
    /// Makes its emblem the anchor's only child.
    void ShowEmblem(SceneObject& anchor) const;
};

using LeagueItem = Asset<LeagueData>;

}  // namespace Models
