#pragma once

#include "game/ui/framework/AnimatedView.h"

namespace Views {

class ShopView : public Vessmer::Views::AnimatedView {};

}  // namespace Views
