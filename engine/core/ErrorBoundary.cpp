/*
 * Counts and logs the exception being handled, with the total kept in one `PerRun` record.
 */
#include "engine/core/ErrorBoundary.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

struct CaughtErrors {
    int count = 0;
};

std::string DescribeCurrentException() {
    try {
        // Rethrows the exception being handled to learn its type, so this must run inside a
        // `catch` block; elsewhere a bare `throw` ends the program.
        throw;
    } catch (const std::exception& error) {
        return error.what();
    } catch (...) {
        return "unknown error";
    }
}

}  // namespace

int ErrorBoundary::Count() {
    return PerRun<CaughtErrors>::Get().count;
}

void ErrorBoundary::ReportCurrentException(std::string_view what, const Entity* where) {
    ++PerRun<CaughtErrors>::Get().count;
    const std::string place = where ? " of " + where->Path() : "";
    Log::Error(Format("Error in {0}{1}: {2}", what, place, DescribeCurrentException()));
}

}  // namespace engine
