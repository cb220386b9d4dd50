#pragma once

#include "engine/Engine.h"

namespace Models {

class MissionModel {
public:
    /// Kept for the opener; closing does not run it.
    Action CloseAction;
};

}  // namespace Models
