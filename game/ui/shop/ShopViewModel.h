#pragma once

#include "game/ui/framework/UIModule.h"
#include "game/ui/shop/ShopModel.h"
#include "game/ui/shop/ShopView.h"

namespace ViewModels {

/// The shop of skins and coin packs.
class ShopViewModel : public Vessmer::Core::ViewModel<Views::ShopView, Models::ShopModel> {};

}  // namespace ViewModels
