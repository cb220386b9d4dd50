#pragma once

#include "engine/scene/Component.h"

namespace ZandrelGames::Nubrel {

/// The device's wall clock, as a component that is made anew whenever there is none.
class DeviceClock : public engine::Component {
public:
    static DeviceClock& Instance();

    engine::DateTime Now() const { return engine::DateTime::Now(); }
    engine::DateTime UtcNow() const { return engine::DateTime::UtcNow(); }
};

}  // namespace ZandrelGames::Nubrel
