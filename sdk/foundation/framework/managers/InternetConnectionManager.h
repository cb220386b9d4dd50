#pragma once

#include "platform/device/Reachability.h"
#include "sdk/foundation/framework/SingletonBehaviour.h"

namespace ZandrelGames::Nubrel {

/// Watches whether the device has a network, by asking every two seconds.
class InternetConnectionManager : public SingletonBehaviour<InternetConnectionManager> {
public:
    /// The load-time hook, before the first scene.
    static void Inject() { Instance(); }

    /// As last seen.
    static platform::NetworkReachability NetworkReachability();
    static bool IsReachable() { return NetworkReachability() != platform::NetworkReachability::NotReachable; }
    static engine::Event<platform::NetworkReachability>& NetworkReachabilityChanged();

private:
    void Awake() override { StartRoutine(Poll()); }
    engine::Routine Poll();
    void SetNetworkReachability(platform::NetworkReachability reachability);
};

}  // namespace ZandrelGames::Nubrel
