#pragma once

#include "engine/Engine.h"
#include "sdk/foundation/framework/Subject.h"

namespace Models {

class DefeatModel {
public:
    /// Input is blocked while a video is asked for.
    Subject<bool> Locked{false};
    Subject<bool> CanWatchAd{false};
    /// A video has earned extra rockets, which the next level load hands out.
    bool AdSuccess = false;
    Action closeAction;

    void InitializeAdState();
    void DisposeAdState() { CanWatchAd.SetValue(false); }
};

}  // namespace Models
