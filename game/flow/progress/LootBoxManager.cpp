/*
 * Finds the box that a count of won levels is heading for and how far along it is, by walking the
 * boxes in order.
 */
#include "game/flow/progress/LootBoxManager.h"

namespace game {

void LootBoxManager::Describe(engine::Fields<LootBoxManager>& fields) {
    fields.Add("lootBoxes", &LootBoxManager::lootBoxes);
}

Models::LootBoxProgress LootBoxManager::GetLootBoxProgress(int level) const {
    int start = 0;
    for (const Asset<Models::LootBoxData>& box : lootBoxes) {
        if (box->rewardedAt >= level) {
            // With boxes at 3 and 8, level 5 gives a span of 5 and 2 wins: previous 0.2, current
            // 0.4. The minimum of 1 prevents division by zero.
            const auto span = static_cast<float>(std::max(box->rewardedAt - start, 1));
            const auto won = static_cast<float>(level - start);
            return {.previous = (won - 1) / span, .current = won / span, .box = box};
        }
        start = box->rewardedAt;
    }
    return {};
}

bool LootBoxManager::HasLootBox(int level) const {
    return std::ranges::any_of(lootBoxes, [level](const auto& box) { return box->rewardedAt == level; });
}

}  // namespace game
