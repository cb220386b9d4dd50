#pragma once

#include "game/ui/framework/AnimatedView.h"

namespace Views {

class CrossPromoView : public Vessmer::Views::AnimatedView {};

}  // namespace Views
