#pragma once

#include "game/ui/framework/AnimatedView.h"

namespace Views {

class MissionView : public Vessmer::Views::AnimatedView {};

}  // namespace Views
