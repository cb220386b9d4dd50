#pragma once

#include "game/ui/framework/UIModule.h"
#include "game/ui/missions/MissionModel.h"
#include "game/ui/missions/MissionView.h"

namespace ViewModels {

/// The missions and their rewards.
class MissionViewModel : public Vessmer::Core::ViewModel<Views::MissionView, Models::MissionModel> {};

}  // namespace ViewModels
