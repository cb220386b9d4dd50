#pragma once

#include "engine/Engine.h"

namespace Models {

class CrossPromoModel {};

}  // namespace Models
