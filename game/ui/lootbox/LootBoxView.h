#pragma once

#include "game/ui/framework/AnimatedView.h"

namespace Views {

class LootBoxView : public Vessmer::Views::AnimatedView {};

}  // namespace Views
