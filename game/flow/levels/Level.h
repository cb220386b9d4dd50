#pragma once

#include "game/flow/levels/LevelBehaviour.h"

namespace Controller {

// The two kinds of level root.
class Level : public Behaviours::LevelBehaviour {};
class BonusLevel : public Behaviours::LevelBehaviour {};

}  // namespace Controller
