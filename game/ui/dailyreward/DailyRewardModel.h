#pragma once

#include "engine/Engine.h"

namespace Models {

class DailyRewardModel {};

}  // namespace Models
