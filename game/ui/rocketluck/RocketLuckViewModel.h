#pragma once

#include "game/ui/framework/UIModule.h"
#include "game/ui/rocketluck/RocketLuckModel.h"
#include "game/ui/rocketluck/RocketLuckView.h"

namespace ViewModels {

/// The luck wheel.
class RocketLuckViewModel : public Vessmer::Core::ViewModel<Views::RocketLuckView, Models::RocketLuckModel> {};

}  // namespace ViewModels
