#pragma once

#include "game/ui/framework/UIModule.h"
#include "game/ui/victory/VictoryModel.h"
#include "game/ui/victory/VictoryView.h"

namespace ViewModels {

/// The popup of a won level, which pays its coins.
class VictoryViewModel : public Vessmer::Core::ViewModel<Views::VictoryView, Models::VictoryModel> {};

}  // namespace ViewModels
