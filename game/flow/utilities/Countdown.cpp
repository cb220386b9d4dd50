/*
 * Keeps a remainder and the moment it was taken, and derives the time left on demand.
 */
#include "game/flow/utilities/Countdown.h"

namespace Utilities {

Countdown::Countdown(float seconds) : m_start(DateTime::UtcNow()), m_remaining(TimeSpan::FromSeconds(seconds)) {}

double Countdown::RemainingSeconds() const {
    return Remaining().TotalSeconds();
}

void Countdown::SetBlockState(bool blocked) {
    // Must come before the start and the count change: after 4 of 10 seconds, it banks 6.
    m_remaining = Remaining();
    m_start = DateTime::UtcNow();
    m_blockerCount = std::max(m_blockerCount + (blocked ? 1 : -1), 0);
}

TimeSpan Countdown::Remaining() const {
    return m_blockerCount > 0 ? m_remaining : m_remaining - (DateTime::UtcNow() - m_start);
}

}  // namespace Utilities
