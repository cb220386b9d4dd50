#pragma once

#include "game/flow/progress/LootBoxData.h"
#include "game/flow/utilities/SingletonBehaviour.h"

namespace game {

/// The loot boxes along the level track. `level` is a count of won levels.
class LootBoxManager : public Utilities::SingletonBehaviour<LootBoxManager> {
public:
    /// By rising `rewardedAt`.
    std::vector<Asset<Models::LootBoxData>> lootBoxes;

    static void Describe(engine::Fields<LootBoxManager>& fields);

    Models::LootBoxProgress GetLootBoxProgress(int level) const;
    bool HasLootBox(int level) const;
};

}  // namespace game
