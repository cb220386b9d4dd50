#pragma once

#include "engine/core/Event.h"
#include "engine/core/Value.h"

#include <string_view>

namespace platform {

/// Reports what leaves the application for a vendor or the device, to whoever watches.
class OutgoingCalls {
public:
    static void Record(std::string_view to, std::string_view call, const engine::ValueMap& arguments = {});

    /// Carries {"to": ..., "call": ..., ...arguments}.
    static engine::Event<const engine::Value&>& Recorded();
};

}  // namespace platform
