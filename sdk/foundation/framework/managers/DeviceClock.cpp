/*
 * Serves one clock component from a reference kept for the run, tested on every call because a
 * destroyed component leaves it empty.
 */
#include "sdk/foundation/framework/managers/DeviceClock.h"

namespace ZandrelGames::Nubrel {

DeviceClock& DeviceClock::Instance() {
    auto& clock = engine::PerRun<engine::Ref<DeviceClock>>::Get();
    if (!clock) {
        clock = engine::SceneObject::Create("DeviceClockSingleton").AddComponent<DeviceClock>();
        clock->Object().KeepAcrossScenes();
    }
    return *clock;
}

}  // namespace ZandrelGames::Nubrel
