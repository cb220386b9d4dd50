#pragma once

#include "game/ui/framework/AnimatedView.h"

namespace Views {

class RocketLuckView : public Vessmer::Views::AnimatedView {};

}  // namespace Views
