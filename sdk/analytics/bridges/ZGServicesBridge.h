#pragma once

#include "platform/ports/engineservices/EngineServices.h"
#include "sdk/foundation/Foundation.h"

namespace ZandrelGames::ServicesBridge {

/// Starts the engine maker's online services, and gives them the attribution id as the player's.
class ZGServicesBridge final : public SDKBridge<ZGServicesBridge> {
public:
    ZGServicesBridge() : SDKBridge("ServicesBridge") {}

    /// The load-time hook, after the first scene.
    static void Init() { Instance().Initialize(); }

private:
    void OnInitialize(ResultCallback setResult) override;
    void StartServices();
    void OnStarted(platform::EngineServices::State state);
};

}  // namespace ZandrelGames::ServicesBridge
