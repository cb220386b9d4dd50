#pragma once

#include "engine/Engine.h"

namespace Models {

class RateUsModel {
public:
    /// Runs once after the popup has closed.
    Action CloseAction;
    /// The lowest rating that goes on to the store's review.
    int PassThreshold = 5;

    /// Closes the popup, then runs `CloseAction`.
    void Close();
};

}  // namespace Models
