#pragma once

#include "engine/Engine.h"

namespace Models {

class RocketLuckModel {};

}  // namespace Models
