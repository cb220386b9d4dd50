#pragma once

#include "game/ui/framework/AnimatedView.h"

namespace Views {

class RateUsView : public Vessmer::Views::AnimatedView {};

}  // namespace Views
