#pragma once

#include "engine/Engine.h"
#include "sdk/foundation/framework/Subject.h"

namespace Models {

class ShopModel {
public:
    /// Runs once when the shop has closed.
    Action customCloseAction;
    Subject<bool> CanWatchAds{false};

    /// Before each opening.
    void Initialize();
};

}  // namespace Models
