#pragma once

#include "game/ui/framework/UIModule.h"
#include "game/ui/lootbox/LootBoxModel.h"
#include "game/ui/lootbox/LootBoxView.h"

namespace ViewModels {

/// Opens a full loot box.
class LootBoxViewModel : public Vessmer::Core::ViewModel<Views::LootBoxView, Models::LootBoxModel> {};

}  // namespace ViewModels
