#pragma once

#include "engine/Engine.h"

#include <string>

namespace Flight {

/// Flies one jet, transport or helicopter. Other code reads and writes its groups of settings directly.
class FlightAI : public engine::Component {
public:
    enum class Mode { Idle, Waypoint, Combat, Turn, TakeOff, Land, EngineOff };
    enum class TargetType { None, Static, Dynamic };

    struct TargetSet {
        /// The tag of the objects it hunts.
        std::string TargetTag;
    };

    struct settings {
        float Speed = 30;
    };

    struct AInfo {
        Mode mode = Mode::Waypoint;
    };

    struct TrgInfo {
        TargetType targetType = TargetType::None;
    };

    TargetSet targetSet;
    settings Settings;
    AInfo AirInfo;
    TrgInfo TargetInfo;
};

}  // namespace Flight
