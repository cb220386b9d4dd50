/*
 * Ties a start to a named time-out; expiry records the reason and may end the start.
 */
#include "sdk/foundation/framework/lifecycle/Service.h"

#include "sdk/foundation/framework/managers/TimeoutManager.h"

namespace ZandrelGames::Nubrel {

void ServiceBase::StartTimeout(std::string_view context, bool abortInitializationOnTimeout) {
    m_abortInitializationOnTimeout = abortInitializationOnTimeout;
    TimeoutManager::StartListeningForTimeout(context, this, [this] { OnTimeout(); });
}

void ServiceBase::StopTimeout(std::string_view context) {
    TimeoutManager::StopListeningForTimeout(context, this);
}

void ServiceBase::OnTimeout() {
    StopTimeout(TimeoutManager::InitializationContext);
    // Set before the state, because `SetState` logs the reason. Without the abort flag the state
    // stays as it was.
    SetFailureReason(FailureReason::Timeout);
    if (m_abortInitializationOnTimeout) SetState(InitializationResult::FailedToInitialize);
}

}  // namespace ZandrelGames::Nubrel
