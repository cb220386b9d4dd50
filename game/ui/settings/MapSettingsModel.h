#pragma once

#include "engine/Engine.h"

namespace Models {

class MapSettingsModel {
public:
    Action CloseAction;
};

}  // namespace Models
