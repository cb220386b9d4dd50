#pragma once

#include "engine/Engine.h"

namespace Models {

class MissionModel {
public:
    Action CloseAction;
};

}  // namespace Models
