#pragma once

#include "game/ui/framework/UIModule.h"
#include "game/ui/rateus/RateUsModel.h"
#include "game/ui/rateus/RateUsView.h"

namespace ViewModels {

/// Asks the player to rate the game.
class RateUsViewModel : public Vessmer::Core::ViewModel<Views::RateUsView, Models::RateUsModel> {};

}  // namespace ViewModels
