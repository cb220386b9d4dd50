/*
 * Holds the network state as a plain per-run value. `Set` informs nobody: `Http::Send` reads it
 * per request, so transfers already under way carry on.
 */
#include "platform/device/Reachability.h"

#include "engine/core/PerRun.h"

namespace platform {
namespace {

struct Network {
    NetworkReachability reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
};

}  // namespace

NetworkReachability Reachability::Current() {
    return engine::PerRun<Network>::Get().reachability;
}

void Reachability::Set(NetworkReachability reachability) {
    engine::PerRun<Network>::Get().reachability = reachability;
}

}  // namespace platform
