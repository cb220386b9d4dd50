#pragma once

#include "game/ui/framework/AnimatedView.h"

namespace Views {

class LeaderBoardView : public Vessmer::Views::AnimatedView {};

}  // namespace Views
