#pragma once

#include <functional>

namespace ZandrelGames::Nubrel {

enum class InitializationResult { Initialized, FailedToInitialize, Initializing, NotInitialized };

enum class FailureReason { Unknown, Disabled, Timeout, ThirdParty, NoInternet, InvalidConfig, InEditor, NoService };

constexpr bool IsFinal(InitializationResult result) {
    return result == InitializationResult::Initialized || result == InitializationResult::FailedToInitialize;
}

using ResultCallback = std::function<void(InitializationResult)>;

/// Anything that starts asynchronously.
class IAsyncInitialize {
public:
    virtual ~IAsyncInitialize() = default;

    /// Tells `callback` the first final result, success or failure, once; at once when it is already known.
    virtual void WhenReady(ResultCallback callback) = 0;
};

/// What a module needs of a service to start it. A service interface derives from this virtually, and the `Service`
/// base then supplies these operations.
class IService : public virtual IAsyncInitialize {
public:
    virtual void Initialize() = 0;
    virtual bool Ready() const = 0;
};

}  // namespace ZandrelGames::Nubrel
