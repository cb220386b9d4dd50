#pragma once

#include "engine/Engine.h"

namespace Models {

class RateUsModel {
public:
    Action CloseAction;
};

}  // namespace Models
