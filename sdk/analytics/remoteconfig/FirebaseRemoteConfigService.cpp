/*
 * Brings up Firebase Remote Config in a chain of asynchronous steps and serves its values by key.
 * Once the Firebase bridge is ready, the optional settings, the defaults, the fetch and the
 * activation run one after another, each started by the end of the step before. `Await` guards
 * every step with a deadline and guarantees that it ends once. The flags `m_defaultsReady` and
 * `m_aborted` decide whether `GetValue` asks Firebase or the module's defaults.
 */
#include "sdk/analytics/remoteconfig/FirebaseRemoteConfigService.h"

#include "platform/ports/firebase/FirebaseRemoteConfig.h"
#include "sdk/analytics/bridges/ZGFirebaseBridge.h"
#include "sdk/foundation/framework/managers/TimeoutManager.h"
#include "sdk/foundation/logging/Extensions.h"

namespace ZandrelGames::SolvaneModule {

namespace {

using platform::Completion;
using platform::VendorError;

platform::FirebaseRemoteConfig& Sdk() {
    return platform::Port<platform::FirebaseRemoteConfig>::Get();
}

void LogFailure(const std::string& step, const std::exception& error) {
    std::string message = Format("Error occured while {0}. ", step);
    // Only a vendor error has a code; for any other exception, a time-out included, the message
    // names just the step.
    if (const auto* reported = dynamic_cast<const VendorError*>(&error)) {
        message += Format("Error code: {0} {1}", reported->Code(), error);
    }
    Utilities::Extensions::Log(error, message);
}

}  // namespace

void FirebaseRemoteConfigServiceConfig::Describe(engine::Fields<FirebaseRemoteConfigServiceConfig>& fields) {
    using Config = FirebaseRemoteConfigServiceConfig;
    fields.Add("CustomConfigSettings", &Config::CustomConfigSettings);
    fields.Add("fetchTimeout", &Config::fetchTimeout);
    fields.Add("minimumFetchInterval", &Config::minimumFetchInterval);
    fields.Add("CustomFetchCacheDuration", &Config::CustomFetchCacheDuration);
    fields.Add("fetchCacheDuration", &Config::fetchCacheDuration);
    fields.Add("CustomInitializationTimeoutContext", &Config::CustomInitializationTimeoutContext);
    fields.Add("StartTimeoutBeforeFirebaseSdkReady", &Config::StartTimeoutBeforeFirebaseSdkReady);
    fields.Add("StopTimeoutAfterFetchingComplete", &Config::StopTimeoutAfterFetchingComplete);
}

const FirebaseRemoteConfigServiceConfig& FirebaseRemoteConfigService::Config() {
    return ZGUtility::Config<FirebaseRemoteConfigServiceConfig>();
}

std::string_view FirebaseRemoteConfigService::InitializationContext() {
    // Both the start and the stop of the time-out take their context from here, so they refer to
    // the same one.
    return Config().CustomInitializationTimeoutContext ? "FirebaseRemoteConfigService"
                                                       : Nubrel::TimeoutManager::InitializationContext;
}

Value FirebaseRemoteConfigService::GetValue(RemoteType type, const std::string& key) {
    // Before Firebase has its defaults, or after any failed step, the module's own defaults
    // answer. An abort wins over `m_defaultsReady`, so defaults that Firebase accepts late do not
    // switch the source back.
    if (!m_defaultsReady || m_aborted) return DefaultOf(key, Utilities::LogLevel::Warn);
    switch (type) {
        case RemoteType::Boolean: return Sdk().GetBool(key);
        case RemoteType::WholeNumber: return Sdk().GetLong(key);
        case RemoteType::Fraction: return Sdk().GetDouble(key);
        default: return Sdk().GetString(key);
    }
}

void FirebaseRemoteConfigService::OnInitialize(ResultCallback) {
    // Has to come first, since everything after it reads the config.
    if (!ZGUtility::HasConfig<FirebaseRemoteConfigServiceConfig>()) {
        Logger().Error("Config is null");
        return AbortInitialization(FailureReason::InvalidConfig);
    }
    auto& bridge = FirebaseBridge::ZGFirebaseBridge::Instance();
    // When the bridge is ready already, there is no wait to limit, and the time-out starts only if
    // the config asks for it.
    if (Config().StartTimeoutBeforeFirebaseSdkReady || !bridge.Ready()) StartTimeout(InitializationContext());
    bridge.WhenReady([this](InitializationResult result) { OnBridgeReady(result); });
}

void FirebaseRemoteConfigService::OnBridgeReady(InitializationResult result) {
    // Stopping here limits only the wait for the bridge. With the flag set, the time-out goes on
    // to cover the settings, the defaults and the fetch as well.
    if (!Config().StopTimeoutAfterFetchingComplete) StopTimeout(InitializationContext());
    if (result == InitializationResult::FailedToInitialize) {
        Logger().Error("Firebase is failed to initialize");
        return AbortInitialization(FailureReason::ThirdParty);
    }
    ConfigureFirebase();
}

// Every step goes on to the next whatever became of its call, so the chain always ends in Initialized. The module has
// then counted the first result, a failure when a step failed, and the values keep coming from the defaults.
void FirebaseRemoteConfigService::ConfigureFirebase() {
    // The chain is put together from its end: each lambda is the `next` of the step before it.
    // They capture by value because they run after this method has returned.
    const auto fetchAndActivate = [this] {
        Fetch([this] {
            // Runs after a failed fetch too, since `Await` calls `next` either way.
            if (Config().StopTimeoutAfterFetchingComplete) StopTimeout(InitializationContext());
            ActivateFirebase([this] { SetState(InitializationResult::Initialized); });
        });
    };
    const auto setDefaults = [this, fetchAndActivate] { SetDefaults(fetchAndActivate); };
    if (Config().CustomConfigSettings) return SetConfigSettings(setDefaults);
    setDefaults();
}

void FirebaseRemoteConfigService::SetConfigSettings(Action next) {
    Logger().Debug("Set config settings");
    const auto call = [](const Completion& done) {
        Sdk().SetConfigSettings(TimeSpan::FromMilliseconds(Config().fetchTimeout),
                                TimeSpan::FromMilliseconds(Config().minimumFetchInterval), done);
    };
    Await("SetConfigSettings", call, std::move(next));
}

void FirebaseRemoteConfigService::SetDefaults(Action next) {
    Logger().Debug("Set defaults");
    // Whatever Firebase answers, it has the defaults it could take, and the fetch can go ahead.
    const auto call = [this](const Completion& done) {
        Sdk().SetDefaults(Solvane::DefaultRemoteVariables(), [this, done](const std::optional<VendorError>&) {
            // Set before `done`, because `done` can start the fetch at once. The error is ignored,
            // so this step fails only by a time-out or an exception.
            m_defaultsReady = true;
            done(std::nullopt);
        });
    };
    Await("SetDefaults", call, std::move(next));
}

void FirebaseRemoteConfigService::Fetch(Action next) {
    Logger().Debug("Fetch configurations");
    // Stays empty unless the config sets a duration, and the choice is then left to the callee.
    // For example, 3600000 in the config means one hour.
    std::optional<TimeSpan> expiration;
    if (Config().CustomFetchCacheDuration) expiration = TimeSpan::FromMilliseconds(Config().fetchCacheDuration);
    const auto call = [expiration](const Completion& done) { Sdk().Fetch(expiration, done); };
    Await("Fetch", call, std::move(next));
}

void FirebaseRemoteConfigService::ActivateFirebase(Action next) {
    // After a failed step nothing is activated, but `next` still runs so that the start can end.
    if (m_aborted) return next();
    Logger().Debug("Activate configurations");
    const auto call = [](const Completion& done) { Sdk().Activate(done); };
    Await("ActivateFirebase", call, std::move(next));
}

// Firebase is not relied on to answer: a call still open after the fetch time-out fails its step, which lets the start
// end, and an answer that comes later is dropped.
void FirebaseRemoteConfigService::Await(const std::string& step, const std::function<void(Completion)>& call,
                                        Action next) {
    // Shared by the deadline and the answer, which both outlive this call. Every copy of `finish`
    // points to the same record, so settling through one copy settles them all.
    struct Pending {
        bool settled = false;
        engine::DelayedCall deadline;
    };
    const auto pending = std::make_shared<Pending>();
    const auto finish = [this, step, pending, next = std::move(next)](const std::exception* error,
                                                                      Nubrel::FailureReason reason) {
        // `exchange` returns the old value: the first caller gets false and goes on, and any later
        // one gets true and stops. This keeps `next` from running twice.
        if (std::exchange(pending->settled, true)) return;
        pending->deadline.Cancel();
        if (error) {
            LogFailure(step, *error);
            // Comes before `next`, so that the following step already sees `m_aborted`.
            AbortInitialization(reason);
        }
        next();
    };
    const auto giveUp = [finish] {
        const std::runtime_error late("Firebase did not answer in time");
        // The pointer to a local is fine here because `finish` uses the error only during the
        // call.
        finish(&late, FailureReason::Timeout);
    };
    // The config holds milliseconds and the scheduler takes seconds: 30000 becomes 30. The limit
    // applies to each step separately, so three slow steps can take up to three times as long.
    const auto seconds = static_cast<float>(TimeSpan::FromMilliseconds(Config().fetchTimeout).TotalSeconds());
    // The deadline is set before the call, because the SDK may answer inside it; `finish` then has
    // a deadline to cancel. It counts real time, so a change in the game's time scale does not
    // stretch it.
    pending->deadline = engine::Scheduler::After(seconds, giveUp, {.timeBase = engine::TimeBase::Real});
    try {
        call([finish](const std::optional<VendorError>& error) {
            // A null pointer means success; an error in the answer counts as the vendor's failure.
            finish(error ? &*error : nullptr, FailureReason::ThirdParty);
        });
    } catch (const std::exception& error) {
        // A call that throws may never answer, so the step is ended here instead of waiting for
        // the deadline.
        finish(&error, FailureReason::ThirdParty);
    }
}

void FirebaseRemoteConfigService::AbortInitialization(Nubrel::FailureReason reason) {
    // Set before `Fail`, so that code reacting to the failure already reads the module's defaults.
    // Nothing here sets it back to false.
    m_aborted = true;
    Fail(reason);
}

}  // namespace ZandrelGames::SolvaneModule
