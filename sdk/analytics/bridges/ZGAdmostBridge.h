#pragma once

#include "sdk/foundation/Foundation.h"

namespace ZandrelGames::AdmostBridge {

struct AdmostConfig {
    std::string AndroidAppId;
    bool IsHuaweiApp = false;
    bool IsApiHttps = true;

    static void Describe(engine::Fields<AdmostConfig>& fields);
};

/// Starts the ad network's SDK once consent is settled, and tells it the answer and the region.
class ZGAdmostBridge final : public SDKBridge<ZGAdmostBridge> {
public:
    /// Counts only when set before the SDK starts.
    bool IsChildApp = false;

    ZGAdmostBridge() : SDKBridge("Admost Bridge") {}

    /// The load-time hook, after the first scene.
    static void Inject() { Instance().Initialize(); }

private:
    void OnInitialize(ResultCallback setResult) override;
    void StartSdk();
};

}  // namespace ZandrelGames::AdmostBridge
