#pragma once

#include "game/ui/defeat/DefeatModel.h"
#include "game/ui/defeat/DefeatView.h"
#include "game/ui/framework/UIModule.h"

namespace ViewModels {

/// The popup of a lost level: retry, or continue or skip for a video.
class DefeatViewModel : public Vessmer::Core::ViewModel<Views::DefeatView, Models::DefeatModel> {};

}  // namespace ViewModels
