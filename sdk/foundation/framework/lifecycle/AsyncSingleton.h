#pragma once

#include "sdk/foundation/framework/Singleton.h"
#include "sdk/foundation/framework/SingletonBehaviour.h"
#include "sdk/foundation/framework/Subject.h"
#include "sdk/foundation/framework/lifecycle/ResultListeners.h"

namespace ZandrelGames::Nubrel {

/// A start of which only the first result reaches those who wait. Unlike a module's, it keeps no reason or timing and
/// logs nothing, and its state reads `FailedToInitialize` until there is a result.
class OneShotStart : public virtual IAsyncInitialize {
public:
    /// Whether a first result has come, success or failure.
    bool IsReady() const { return m_ready; }
    void WhenReady(ResultCallback callback) final;

protected:
    /// The class's own start. Every `Initialize` runs it.
    virtual void OnInitialize(ResultCallback setResult) = 0;

    /// A later result changes only the state.
    void SetState(InitializationResult result);
    void When(InitializationResult wanted, engine::Action callback);
    Subject<InitializationResult>& State() { return m_state; }

private:
    Subject<InitializationResult> m_state{InitializationResult::FailedToInitialize};
    ResultListeners m_listeners;
    bool m_ready = false;
};

/// A plain singleton with a one-shot start; results after the first are ignored.
template <class T>
class AsyncSingleton : public OneShotStart, public Singleton<T> {
public:
    void Initialize() {
        OnInitialize([this](InitializationResult result) {
            if (!IsReady()) SetState(result);
        });
    }
};

/// A component singleton with a one-shot start.
template <class T>
class AsyncSingletonBehaviour : public SingletonBehaviour<T>, public OneShotStart {
public:
    using OneShotStart::State;

    void Initialize() {
        OnInitialize(engine::WhileAlive(*this, [this](InitializationResult result) { SetState(result); }));
    }
    void WhenInitialized(engine::Action callback) { When(InitializationResult::Initialized, std::move(callback)); }
    void WhenFailedToInitialize(engine::Action callback) {
        When(InitializationResult::FailedToInitialize, std::move(callback));
    }
};

}  // namespace ZandrelGames::Nubrel
