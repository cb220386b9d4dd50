#pragma once

#include "game/enemies/covers/WPBehaviour.h"

namespace Controller {

// The two names under which a level carries the avatar's path.
class WPController : public game::WPBehaviour {};
class WayPointController : public game::WPBehaviour {};

}  // namespace Controller
