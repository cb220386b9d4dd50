#pragma once

#include "platform/ports/VendorError.h"
#include "sdk/analytics/remoteconfig/RemoteSettingsService.h"

namespace ZandrelGames::SolvaneModule {

/// Times are in milliseconds.
struct FirebaseRemoteConfigServiceConfig {
    /// Sends Firebase the two settings below before anything else.
    bool CustomConfigSettings = true;
    /// Also bounds each call to Firebase.
    int fetchTimeout = 5000;
    int minimumFetchInterval = 42;
    bool CustomFetchCacheDuration = true;
    int fetchCacheDuration = 5000;
    /// Waits on a time-out of its own instead of the shared one.
    bool CustomInitializationTimeoutContext = false;
    /// Starts the time-out even when the bridge is ready already.
    bool StartTimeoutBeforeFirebaseSdkReady = false;
    /// Lets the time-out run until the fetch is done, instead of until the bridge is.
    bool StopTimeoutAfterFetchingComplete = false;

    static void Describe(engine::Fields<FirebaseRemoteConfigServiceConfig>& fields);
};

/// Hands Firebase the module's defaults, fetches and activates, and then serves Firebase's values. Until the defaults
/// are in place, and for good after a call has failed, it serves the module's defaults.
class FirebaseRemoteConfigService final : public RemoteSettingsService<FirebaseRemoteConfigService> {
public:
    FirebaseRemoteConfigService() : RemoteSettingsService("Solvane-Firebase") {}

    static const FirebaseRemoteConfigServiceConfig& Config();
    static std::string_view InitializationContext();

    Value GetValue(RemoteType type, const std::string& key) override;

private:
    void OnInitialize(ResultCallback setResult) override;
    void OnBridgeReady(InitializationResult result);

    void ConfigureFirebase();
    // The steps of the chain. Each runs `next` once its call has completed, whether it succeeded or not.
    void SetConfigSettings(Action next);
    void SetDefaults(Action next);
    void Fetch(Action next);
    void ActivateFirebase(Action next);

    /// A call that throws, answers with an error or does not answer within the fetch time-out aborts the start; `next`
    /// runs all the same, once.
    void Await(const std::string& step, const std::function<void(platform::Completion)>& call, Action next);
    void AbortInitialization(Nubrel::FailureReason reason);

    bool m_defaultsReady = false;
    bool m_aborted = false;
};

}  // namespace ZandrelGames::SolvaneModule
