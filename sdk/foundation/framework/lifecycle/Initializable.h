#pragma once

#include "engine/core/DateTime.h"
#include "sdk/foundation/framework/Subject.h"
#include "sdk/foundation/framework/lifecycle/ResultListeners.h"
#include "sdk/foundation/logging/ILog.h"

#include <string_view>

namespace ZandrelGames::Nubrel {

/// The start contract that modules, services and bridges share: start once, report a final result, tell those who
/// wait and log how long it took.
class Initializable : public virtual IService {
public:
    Initializable(const Initializable&) = delete;
    Initializable& operator=(const Initializable&) = delete;

    /// Refused, with an error line, unless the state is `NotInitialized`.
    void Initialize() final;
    void WhenReady(ResultCallback callback) final;
    /// Calls back once the state is `Initialized`, even after a failure on the way, and never otherwise. A wait for a
    /// named operation is logged.
    void WhenInitialized(engine::Action callback, std::string_view methodName = {});

    Subject<InitializationResult>& State() { return m_state; }
    bool Ready() const final { return m_state.Value() == InitializationResult::Initialized; }
    Nubrel::FailureReason FailureReason() const { return m_failureReason; }
    /// True once it has started again because the network came back.
    bool LateInitialized() const { return m_late; }
    /// In seconds; 0 until there is a result.
    double InitializationDuration() const { return (m_endTime - m_startTime).TotalSeconds(); }
    Utilities::ILog& Logger() const { return m_logger; }

protected:
    explicit Initializable(std::string_view loggerName);

    /// The class's own start. It reports through `setResult`, `SetState` or `Fail`, at once or later, and may report
    /// again.
    virtual void OnInitialize(ResultCallback setResult) = 0;
    /// Runs before `OnInitialize`. It reports the failure itself when it returns false.
    virtual bool CheckPreconditions() { return true; }

    void SetState(InitializationResult result);
    void SetFailureReason(Nubrel::FailureReason reason) { m_failureReason = reason; }
    void Fail(Nubrel::FailureReason reason);
    /// Without a network: says so at `level`, fails with `NoInternet` and starts again when there is one.
    bool RequireNetwork(Utilities::LogLevel level);

    /// Runs `next` after the first result of another module, whatever it is, and warns when that means waiting.
    template <class TModule>
    void ContinueAfter(TModule& prerequisite, std::string_view ownName, engine::Action next) {
        if (!prerequisite.Ready()) {
            m_logger.Warn(engine::Format("{0} is required for {1}. Will continue after {0} initialization",
                                         engine::TypeName<TModule>(), ownName));
        }
        prerequisite.WhenReady([next = std::move(next)](InitializationResult) { next(); });
    }

private:
    void LogCompletion(InitializationResult result) const;
    void RestartLate();

    Utilities::ILog& m_logger;
    Subject<InitializationResult> m_state{InitializationResult::NotInitialized};
    ResultListeners m_listeners;
    Nubrel::FailureReason m_failureReason = FailureReason::Unknown;
    engine::DateTime m_startTime;
    engine::DateTime m_endTime;
    engine::Subscriptions m_waitForNetwork;
    bool m_late = false;
};

}  // namespace ZandrelGames::Nubrel
