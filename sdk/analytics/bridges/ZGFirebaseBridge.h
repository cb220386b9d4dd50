#pragma once

#include "platform/ports/firebase/FirebaseApp.h"
#include "sdk/foundation/Foundation.h"

namespace ZandrelGames::FirebaseBridge {

/// Starts Firebase, and ties its crash reporting to the player's consent and to the attribution id.
class ZGFirebaseBridge final : public SDKBridge<ZGFirebaseBridge> {
public:
    ZGFirebaseBridge() : SDKBridge("Firebase Bridge") {}

    /// The load-time hook, after the first scene.
    static void Init() { Instance().Initialize(); }

private:
    void OnInitialize(ResultCallback setResult) override;
    void OnDependenciesChecked(platform::FirebaseApp::DependencyStatus status);
    void SetCrashlyticsConsents();
    void ApplyCrashlyticsConsent();
    void SetCrashlyticsUserId();
};

}  // namespace ZandrelGames::FirebaseBridge
