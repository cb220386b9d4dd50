/*
 * Drives a start through its states: `Initialize` checks the preconditions and runs the class's
 * own start, and `SetState` records and announces what comes back. Callers who ask too early wait
 * in the listeners, and a final result takes out those it suits. A start that failed for want of a
 * network goes round again through `RestartLate` once the network returns.
 */
#include "sdk/foundation/framework/lifecycle/Initializable.h"

#include "sdk/foundation/framework/managers/InternetConnectionManager.h"
#include "sdk/foundation/logging/LogManager.h"

namespace ZandrelGames::Nubrel {

Initializable::Initializable(std::string_view loggerName) : m_logger(Utilities::LogManager::GetLogger(loggerName)) {}

void Initializable::Initialize() {
    if (m_state.Value() != InitializationResult::NotInitialized) {
        m_logger.Error("Initialization already started or done!");
        return;
    }
    m_failureReason = FailureReason::Unknown;
    // Equal times make the duration read 0 until a final result moves the end.
    m_startTime = m_endTime = engine::DateTime::UtcNow();
    SetState(InitializationResult::Initializing);
    if (!CheckPreconditions()) return;

    m_logger.Info(m_late ? "LateInitializing..." : "Initializing...");
    OnInitialize([this](InitializationResult result) { SetState(result); });
}

void Initializable::WhenReady(ResultCallback callback) {
    if (!IsFinal(m_state)) {
        m_listeners.Add(std::move(callback));
    } else if (callback) {
        callback(m_state);
    }
}

void Initializable::WhenInitialized(engine::Action callback, std::string_view methodName) {
    if (!callback) return;
    if (Ready()) {
        callback();
        return;
    }
    std::string name(methodName);
    if (!name.empty()) m_logger.Warn(name + " will be invoked after successful initialization");
    // Waiting for `Initialized` alone keeps the callback listed through, say, a `NoInternet`
    // failure, until a late start succeeds.
    m_listeners.Add(
        [this, callback = std::move(callback), name](InitializationResult) {
            callback();
            if (!name.empty()) m_logger.Info(name + " invoked after successful initialization");
        },
        InitializationResult::Initialized);
}

void Initializable::SetState(InitializationResult result) {
    if (IsFinal(result)) {
        // Taken before logging, because the log line computes the duration from it.
        m_endTime = engine::DateTime::UtcNow();
        LogCompletion(result);
    }
    m_state.SetValue(result);
    m_listeners.Raise(m_state);
}

void Initializable::Fail(Nubrel::FailureReason reason) {
    // The reason comes first, since `SetState` logs it and subscribers to the state may read it.
    m_failureReason = reason;
    SetState(InitializationResult::FailedToInitialize);
}

bool Initializable::RequireNetwork(Utilities::LogLevel level) {
    if (InternetConnectionManager::IsReachable()) return true;
    m_logger.Write(level, "App is offline, will initialize again after being online.");
    Fail(FailureReason::NoInternet);
    m_waitForNetwork += InternetConnectionManager::NetworkReachabilityChanged().Add([this](auto reachability) {
        if (reachability != platform::NetworkReachability::NotReachable) RestartLate();
    });
    return false;
}

void Initializable::LogCompletion(InitializationResult result) const {
    const std::string_view prefix = m_late ? "Late " : "";
    if (result == InitializationResult::Initialized) {
        m_logger.InfoFormat("{0}Initialization completed in {1} seconds.", prefix, InitializationDuration());
    } else {
        m_logger.ErrorFormat("{0}Initialization failed with reason: {1}. It took {2} seconds.", prefix, m_failureReason,
                             InitializationDuration());
    }
}

void Initializable::RestartLate() {
    // Cleared before the new start, which may find the network gone again and subscribe afresh;
    // clearing afterwards would drop that subscription.
    m_waitForNetwork.Clear();
    m_failureReason = FailureReason::Unknown;
    // `Initialize` refuses to run from any other state. This one is not final, so waiting
    // callbacks stay listed.
    SetState(InitializationResult::NotInitialized);
    m_late = true;
    Initialize();
}

}  // namespace ZandrelGames::Nubrel
