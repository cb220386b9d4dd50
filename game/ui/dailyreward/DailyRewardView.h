#pragma once

#include "game/ui/framework/AnimatedView.h"

namespace Views {

class DailyRewardView : public Vessmer::Views::AnimatedView {};

}  // namespace Views
