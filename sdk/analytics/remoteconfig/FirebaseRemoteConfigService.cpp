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
    return Config().CustomInitializationTimeoutContext ? "FirebaseRemoteConfigService"
                                                       : Nubrel::TimeoutManager::InitializationContext;
}

Value FirebaseRemoteConfigService::GetValue(RemoteType type, const std::string& key) {
    if (!m_defaultsReady || m_aborted) return DefaultOf(key, Utilities::LogLevel::Warn);
    switch (type) {
        case RemoteType::Boolean: return Sdk().GetBool(key);
        case RemoteType::WholeNumber: return Sdk().GetLong(key);
        case RemoteType::Fraction: return Sdk().GetDouble(key);
        default: return Sdk().GetString(key);
    }
}

void FirebaseRemoteConfigService::OnInitialize(ResultCallback) {
    if (!ZGUtility::HasConfig<FirebaseRemoteConfigServiceConfig>()) {
        Logger().Error("Config is null");
        return AbortInitialization(FailureReason::InvalidConfig);
    }
    auto& bridge = FirebaseBridge::ZGFirebaseBridge::Instance();
    if (Config().StartTimeoutBeforeFirebaseSdkReady || !bridge.Ready()) StartTimeout(InitializationContext());
    bridge.WhenReady([this](InitializationResult result) { OnBridgeReady(result); });
}

void FirebaseRemoteConfigService::OnBridgeReady(InitializationResult result) {
    if (!Config().StopTimeoutAfterFetchingComplete) StopTimeout(InitializationContext());
    if (result == InitializationResult::FailedToInitialize) {
        Logger().Error("Firebase is failed to initialize");
        AbortInitialization(FailureReason::ThirdParty);
    } else if (Config().CustomConfigSettings) {
        SetConfigSettings();
    } else {
        SetDefaults();
    }
}

void FirebaseRemoteConfigService::SetConfigSettings() {
    Logger().Debug("Set config settings");
    const auto call = [](const Completion& done) {
        Sdk().SetConfigSettings(TimeSpan::FromMilliseconds(Config().fetchTimeout),
                                TimeSpan::FromMilliseconds(Config().minimumFetchInterval), done);
    };
    Await("SetConfigSettings", call, [this] { SetDefaults(); });
}

void FirebaseRemoteConfigService::SetDefaults() {
    Logger().Debug("Set defaults");
    const auto call = [](const Completion& done) { Sdk().SetDefaults(Solvane::DefaultRemoteVariables(), done); };
    Await("SetDefaults", call, [this] {
        m_defaultsReady = true;
        Fetch();
    });
}

void FirebaseRemoteConfigService::Fetch() {
    Logger().Debug("Fetch configurations");
    std::optional<TimeSpan> expiration;
    if (Config().CustomFetchCacheDuration) expiration = TimeSpan::FromMilliseconds(Config().fetchCacheDuration);
    const auto call = [expiration](const Completion& done) { Sdk().Fetch(expiration, done); };
    Await("Fetch", call, [this] {
        StopTimeout(InitializationContext());
        ActivateFirebase();
    });
}

void FirebaseRemoteConfigService::ActivateFirebase() {
    Logger().Debug("Activate configurations");
    const auto call = [](const Completion& done) { Sdk().Activate(done); };
    Await("ActivateFirebase", call, [this] { SetState(InitializationResult::Initialized); });
}

void FirebaseRemoteConfigService::Await(const std::string& step, const std::function<void(Completion)>& call,
                                        Action next) {
    const auto giveUp = [this, step] {
        LogFailure(step, std::runtime_error("Firebase did not answer in time"));
        AbortInitialization(FailureReason::Timeout);
    };
    const auto seconds = static_cast<float>(TimeSpan::FromMilliseconds(Config().fetchTimeout).TotalSeconds());
    const engine::DelayedCall deadline =
        engine::Scheduler::After(seconds, giveUp, {.timeBase = engine::TimeBase::Real});

    const auto finish = [this, step, deadline, next = std::move(next)](const std::exception* error) {
        if (m_aborted) return;
        deadline.Cancel();
        if (!error) return next();
        LogFailure(step, *error);
        AbortInitialization(FailureReason::ThirdParty);
    };
    try {
        call([finish](const std::optional<VendorError>& error) { finish(error ? &*error : nullptr); });
    } catch (const std::exception& error) {
        finish(&error);
    }
}

void FirebaseRemoteConfigService::AbortInitialization(Nubrel::FailureReason reason) {
    m_aborted = true;
    StopTimeout(InitializationContext());
    Fail(reason);
}

}  // namespace ZandrelGames::SolvaneModule
