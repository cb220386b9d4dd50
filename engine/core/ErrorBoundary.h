#pragma once

#include "engine/core/Entity.h"

#include <string_view>
#include <utility>

namespace engine {

/// The net under every call that the engine makes into game code. Ordinary play never falls into it.
class ErrorBoundary {
public:
    /// Runs `call`. What it throws is logged with `what` and the path of `where` (which may be null), and counted.
    /// Returns whether it ran to its end.
    template <class Call>
    static bool Run(std::string_view what, const Entity* where, Call&& call) {
        try {
            std::forward<Call>(call)();
            return true;
        } catch (...) {
            ReportCurrentException(what, where);
            return false;
        }
    }

    /// How many errors were caught since launch.
    static int Count();

private:
    static void ReportCurrentException(std::string_view what, const Entity* where);
};

}  // namespace engine
