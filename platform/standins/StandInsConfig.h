#pragma once

#include "engine/assets/Describe.h"

#include <map>
#include <string>

namespace platform {

/// How one stand-in answers.
struct StandInBehaviour {
    enum class Mode { Answer, Fail, Silent };

    Mode mode = Mode::Answer;
    /// Real seconds before each answer.
    float delay = 0.05f;
    /// The calls that `mode` applies to; all of them when empty.
    std::vector<std::string> only;

    static void Describe(engine::Fields<StandInBehaviour>& fields);
};

/// The world that the stand-ins play: the asset "Config/StandIns".
struct StandInsConfig {
    enum class Region { Safe, EuropeEconomicArea, California };

    Region region = Region::Safe;
    /// What the remote-configuration vendors serve, by key.
    engine::ValueMap remoteValues;
    bool adsFill = true;
    /// By the name that a stand-in records its calls under.
    std::map<std::string, StandInBehaviour> vendors;

    static void Describe(engine::Fields<StandInsConfig>& fields);
    static StandInsConfig& Current();
};

}  // namespace platform
