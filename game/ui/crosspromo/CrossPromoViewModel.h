#pragma once

#include "game/ui/crosspromo/CrossPromoModel.h"
#include "game/ui/crosspromo/CrossPromoView.h"
#include "game/ui/framework/UIModule.h"

namespace ViewModels {

/// The cards that promote other games.
class CrossPromoViewModel : public Vessmer::Core::ViewModel<Views::CrossPromoView, Models::CrossPromoModel> {
public:
    /// Picks the cards for the coming screens.
    void InitializeCrossPromo() {}
};

}  // namespace ViewModels
