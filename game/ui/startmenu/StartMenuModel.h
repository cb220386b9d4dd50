#pragma once

#include "engine/Engine.h"

namespace Models {

class StartMenuModel {};

}  // namespace Models
