#pragma once

#include "platform/ports/Port.h"

#include <functional>
#include <string>

namespace platform {

/// The Facebook SDK, as far as the game reports app activations to it.
class Facebook {
public:
    virtual ~Facebook() = default;

    virtual bool IsInitialized() const = 0;
    /// The application's id in the SDK's settings; blank when they have none.
    virtual std::string AppId() const = 0;
    /// `done` comes in a later frame, on the main thread, whether or not the start worked. `onHideGame` is told
    /// false whenever the SDK's own interface covers the game, and true when it uncovers it.
    virtual void Init(std::function<void()> done, std::function<void(bool isGameShown)> onHideGame) = 0;
    virtual void ActivateApp() = 0;
};

}  // namespace platform
