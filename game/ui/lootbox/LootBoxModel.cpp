#include "game/ui/lootbox/LootBoxModel.h"

#include "game/ui/lootbox/LootBoxViewModel.h"

namespace Models {

void LootBoxModel::LootBox(const LootBoxProgress& progress) {
    const Ref<ViewModels::LootBoxViewModel> screen = UIModule::Get<ViewModels::LootBoxViewModel>();
    screen->Model().Progress = progress;
    screen->Open();
}

}  // namespace Models
