/*
 * Keeps the registered tear-downs on a stack and runs them until none is left.
 */
#include "engine/core/PerRun.h"

#include <vector>

namespace engine {
namespace {

std::vector<void (*)()>& TearDowns() {
    static std::vector<void (*)()> tearDowns;
    return tearDowns;
}

}  // namespace

void detail::AtEndOfRun(void (*tearDown)()) {
    TearDowns().push_back(tearDown);
}

void EndRun() {
    while (!TearDowns().empty()) {
        const auto tearDown = TearDowns().back();
        // Removed before the call, since a destructor may create another object and so push a new
        // entry.
        TearDowns().pop_back();
        tearDown();
    }
}

}  // namespace engine
