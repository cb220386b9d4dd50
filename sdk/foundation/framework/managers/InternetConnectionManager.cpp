/*
 * Polls the platform for reachability, remembers the last answer and raises an event when a new
 * one differs.
 */
#include "sdk/foundation/framework/managers/InternetConnectionManager.h"

#include "sdk/foundation/logging/Extensions.h"

namespace ZandrelGames::Nubrel {

namespace {

constexpr float kPollSeconds = 2;

struct Connection {
    std::optional<platform::NetworkReachability> lastSeen;
    engine::Event<platform::NetworkReachability> changed;
};

}  // namespace

platform::NetworkReachability InternetConnectionManager::NetworkReachability() {
    auto& lastSeen = engine::PerRun<Connection>::Get().lastSeen;
    // A question before the first poll stores its answer, so that poll raises nothing unless the
    // network has changed since.
    if (!lastSeen) lastSeen = platform::Reachability::Current();
    return *lastSeen;
}

engine::Event<platform::NetworkReachability>& InternetConnectionManager::NetworkReachabilityChanged() {
    return engine::PerRun<Connection>::Get().changed;
}

engine::Routine InternetConnectionManager::Poll() {
    while (true) {
        SetNetworkReachability(platform::Reachability::Current());
        co_await engine::RealSeconds(kPollSeconds);
    }
}

void InternetConnectionManager::SetNetworkReachability(platform::NetworkReachability reachability) {
    // The new value is stored before the event goes out, so a late start that asks `IsReachable`
    // from a listener sees it. While nothing is stored yet, the first value counts as a change.
    if (std::exchange(engine::PerRun<Connection>::Get().lastSeen, reachability) == reachability) return;
    NetworkReachabilityChanged().RaiseGuarded(reachability);
    Utilities::Extensions::DebugFormat(*this, "Internet Reachability changed to: {0}", reachability);
}

}  // namespace ZandrelGames::Nubrel
