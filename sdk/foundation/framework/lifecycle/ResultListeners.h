#pragma once

#include "sdk/foundation/framework/lifecycle/InitializationResult.h"

#include <optional>
#include <vector>

namespace ZandrelGames::Nubrel {

/// Callers that wait for a result. Each is told once, in the order they came.
class ResultListeners {
public:
    /// Waits for `wanted`, or without it for either final result.
    void Add(ResultCallback callback, std::optional<InitializationResult> wanted = {});
    /// Tells those who wait for `result`. One that fails is logged, and the others are still told.
    void Raise(InitializationResult result);

private:
    struct Listener {
        ResultCallback callback;
        std::optional<InitializationResult> wanted;
    };

    std::vector<Listener> m_listeners;
};

}  // namespace ZandrelGames::Nubrel
