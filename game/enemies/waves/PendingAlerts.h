#pragma once

#include "engine/Engine.h"

namespace game {

/// The wake-ups, re-arms and tank alerts that are still to come. They outlive whoever asked for them, until any damage
/// keeper leaves the scene.
class PendingAlerts {
public:
    static void Schedule(engine::TimeBase base, float seconds, Action alert);
    static void CancelAll();
};

}  // namespace game
