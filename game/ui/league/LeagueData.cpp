/*
 * Describes leagues and rewards to the engine, hands a reward out by its category and puts a
 * league's emblem on screen. Granting a reward does not record it as claimed, so the caller has to
 * see to that as well.
 */
#include "game/ui/league/LeagueData.h"

#include "engine/ui/graphics/Sprite.h"
#include "game/flow/shop/HollinItemIds.h"
#include "game/flow/shop/InventoryManager.h"
#include "game/ui/rewards/Rewards.h"

namespace Models {

void LeagueReward::Describe(engine::Fields<LeagueReward>& fields) {
    fields.Add("category", &LeagueReward::category);
    fields.Add("amount", &LeagueReward::amount);
    fields.Add("rewardName", &LeagueReward::rewardName);
    fields.Add("rewardImage", &LeagueReward::rewardImage);
    fields.Add("rewardItem", &LeagueReward::rewardItem);
}

Asset<engine::Sprite> LeagueReward::Picture() const {
    // The condition groups as "image set or item missing". The item's picture is used just when
    // there is an item and no image; with neither, the result is null.
    return rewardImage || !rewardItem ? rewardImage : rewardItem->getSprite();
}

void LeagueReward::Grant(const SceneObject& from) const {
    using enum Enumerations::LeagueRewardItemCategory;
    switch (category) {
        case Bow:
        case Arrow:
        case Armor: game::Rewards::GrantSkin(rewardItem, "NullRankItem"); break;
        case Coin: game::Rewards::PayCoins(amount, from); break;
        case NoAds: game::InventoryManager::AddItemIfNotExist(game::HollinItemIds::NoAds); break;
        case Key:
        case Box: break;
    }
}

void LeagueData::Describe(engine::Fields<LeagueData>& fields) {
    fields.Add("rankID", &LeagueData::rankID);
    fields.Add("leagueOrder", &LeagueData::leagueOrder);
    fields.Add("leagueName", &LeagueData::leagueName);
    fields.Add("leagueTresholdXp", &LeagueData::leagueTresholdXp);
    fields.Add("leagueImage", &LeagueData::leagueImage);
    fields.Add("leaugeImageTemplate", &LeagueData::leaugeImageTemplate);
    fields.Add("reward", &LeagueData::reward);
    fields.Add("hasAdRewardedItem", &LeagueData::hasAdRewardedItem);
    fields.Add("adReward", &LeagueData::adReward);
    fields.Add("battlePassReward", &LeagueData::battlePassReward);
}

void LeagueData::ShowEmblem(SceneObject& anchor) const {
    const std::string name = Format("Emblem{0}", rankID);
    // The child's name carries the league's number, such as "Emblem4" for `rankID` 4, so showing
    // the same emblem again changes nothing. This relies on each league having a `rankID` of its
    // own.
    if (anchor.FindChild(name)) return;
    // Destroying a child alters the live list, so the loop goes over a copy. Removal is immediate,
    // so the old emblem is gone before the new one is made.
    for (const Ref<SceneObject> other : anchor.ChildrenCopy()) engine::DestroyImmediate(other);
    if (leaugeImageTemplate) engine::Instantiate(leaugeImageTemplate, anchor).SetName(name);
}

}  // namespace Models
