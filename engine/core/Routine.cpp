/*
 * Resumes the coroutine, then rethrows and clears any exception its promise stored.
 */
#include "engine/core/Routine.h"

namespace engine {

void Routine::Step() {
    m_coroutine.resume();
    if (const std::exception_ptr error = std::exchange(m_coroutine.promise().error, {})) std::rethrow_exception(error);
}

}  // namespace engine
