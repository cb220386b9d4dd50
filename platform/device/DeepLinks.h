#pragma once

#include "engine/core/Event.h"

#include <string>

namespace platform {

class DeepLinks {
public:
    /// Raised when a link opens the application while it is already running.
    static engine::Event<const std::string&>& Activated() { return engine::PerRun<DeepLinks>::Get().m_activated; }

private:
    engine::Event<const std::string&> m_activated;
};

}  // namespace platform
