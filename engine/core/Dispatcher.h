#pragma once

#include "engine/core/Event.h"

#include <memory>

namespace engine {

/// Runs work on the main thread at the start of the next frame, in the order it was posted and whatever the time scale.
/// Another thread posts through a copy of `Main()` that it was handed; a copy may outlive the application.
class Dispatcher {
public:
    Dispatcher();

    /// Main thread only.
    static Dispatcher& Main();

    void Post(Action work) const;
    /// Runs what was posted before this call.
    void RunPending();

private:
    struct Queue;
    std::shared_ptr<Queue> m_queue;
};

}  // namespace engine
