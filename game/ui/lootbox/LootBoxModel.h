#pragma once

#include "engine/Engine.h"
#include "game/flow/progress/LootBoxData.h"

namespace Models {

class LootBoxModel {
public:
    /// Opens the popup on that box.
    static void LootBox(const LootBoxProgress& progress);

    LootBoxProgress Progress;
};

}  // namespace Models
