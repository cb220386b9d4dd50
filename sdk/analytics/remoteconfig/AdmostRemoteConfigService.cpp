/*
 * Reads remote values from the ad network's SDK, always passing the module's default as the
 * fallback, and takes its own readiness from the Admost bridge. A time-out runs while it waits for
 * that bridge.
 */
#include "sdk/analytics/remoteconfig/AdmostRemoteConfigService.h"

#include "platform/ports/admost/Admost.h"
#include "sdk/analytics/bridges/ZGAdmostBridge.h"
#include "sdk/foundation/framework/managers/TimeoutManager.h"

namespace ZandrelGames::SolvaneModule {

using Nubrel::TimeoutManager;

Value AdmostRemoteConfigService::GetValue(RemoteType type, const std::string& key) {
    const Value fallback = DefaultOf(key, Utilities::LogLevel::Error);
    // A key without a default gets an empty value, and the SDK is not asked at all.
    if (fallback.IsNone()) return {};
    platform::Admost& sdk = platform::Port<platform::Admost>::Get();
    switch (type) {
        // The default is converted to the requested type first, so the fallback and the remote
        // value have the same type.
        case RemoteType::Boolean: return sdk.GetBool(key, fallback.AsBool());
        case RemoteType::WholeNumber: return sdk.GetLong(key, fallback.AsLong());
        case RemoteType::Fraction: return sdk.GetDouble(key, fallback.AsDouble());
        default: return sdk.GetString(key, fallback.ToString());
    }
}

void AdmostRemoteConfigService::OnInitialize(ResultCallback setResult) {
    auto& bridge = AdmostBridge::ZGAdmostBridge::Instance();
    if (bridge.Ready()) return setResult(InitializationResult::Initialized);
    StartTimeout(TimeoutManager::InitializationContext);
    bridge.WhenReady([this](InitializationResult result) {
        StopTimeout(TimeoutManager::InitializationContext);
        // The reason is set before the state, so it is already in place when the state changes.
        if (result == InitializationResult::FailedToInitialize) SetFailureReason(FailureReason::ThirdParty);
        SetState(result);
    });
}

}  // namespace ZandrelGames::SolvaneModule
