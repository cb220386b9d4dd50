/*
 * Stores claims as comma-separated entries in two saved strings, one for plain and ad rewards
 * together and one for pass rewards. `Record` adds an entry once `Has` has not found it, and the
 * remaining checks and the restoring of items build on `Has` too.
 */
#include "game/ui/league/LeagueClaims.h"

#include "engine/core/Strings.h"
#include "game/flow/progress/PlayerData.h"
#include "game/flow/shop/HollinItemIds.h"
#include "game/flow/shop/InventoryManager.h"

namespace Models {
namespace {

using Category = Enumerations::LeagueRewardItemCategory;
using game::InventoryManager;

constexpr const char* kSeparator = ",";

const Saved<std::string>& RecordsOf(LeagueClaims::Kind kind) {
    return kind == LeagueClaims::Kind::Pass ? PlayerData::RankBPRewardedIDs : PlayerData::RankRewardedIDs;
}

void RestoreSkin(const LeagueReward& reward) {
    if (reward.rewardItem && (reward.category == Category::Bow || reward.category == Category::Armor)) {
        InventoryManager::AddItemIfNotExist(reward.rewardItem->id);
    }
}

}  // namespace

// League 3 gives "3" for its plain reward and "3A" for its ad reward. Its pass entry is "3" too,
// told apart only by the string it is kept in.
std::string LeagueClaims::Entry(Kind kind) const {
    return std::to_string(m_league.rankID) + (kind == Kind::Ad ? "A" : "");
}

bool LeagueClaims::Has(Kind kind) const {
    // Whole entries are compared, so "1" is not found in "12,1A".
    return std::ranges::count(engine::Split(RecordsOf(kind)(), kSeparator), Entry(kind)) > 0;
}

bool LeagueClaims::Record(Kind kind) const {
    if (Has(kind)) return false;
    const std::string records = RecordsOf(kind)();
    // Adding "2A" turns "1,2" into "1,2,2A"; the very first entry goes in without a separator.
    RecordsOf(kind).Set(records.empty() ? Entry(kind) : records + kSeparator + Entry(kind));
    return true;
}

bool LeagueClaims::IsAdCollected() const {
    if (Has(Kind::Ad)) return true;
    const Asset<ItemData> item = m_league.OffersAdReward() ? m_league.adReward->rewardItem : nullptr;
    return item && InventoryManager::CheckInventory(item->id);
}

bool LeagueClaims::IsPlainCellDone() const {
    return Has(Kind::Plain) && (!m_league.OffersAdReward() || IsAdCollected());
}

// Coins aren't paid again, and items are added only where they are lacking, so this can run
// repeatedly.
void LeagueClaims::RestoreItems() const {
    if (Has(Kind::Plain)) RestoreSkin(m_league.reward);
    if (!Has(Kind::Pass)) return;
    RestoreSkin(m_league.battlePassReward);
    if (m_league.battlePassReward.category == Category::NoAds) {
        InventoryManager::AddItemIfNotExist(game::HollinItemIds::NoAds);
    }
}

}  // namespace Models
