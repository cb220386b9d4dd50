#pragma once

namespace platform {

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

/// Whether the device has a network. It does until told otherwise.
class Reachability {
public:
    static NetworkReachability Current();
    static bool IsReachable() { return Current() != NetworkReachability::NotReachable; }
    static void Set(NetworkReachability reachability);
};

}  // namespace platform
