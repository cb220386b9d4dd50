#pragma once

#include "engine/assets/Describe.h"
#include "platform/ports/android/NotificationCenter.h"

#include <map>
#include <string>

namespace platform {

/// How one stand-in answers.
struct StandInBehaviour {
    enum class Mode { Answer, Fail, Silent };

    Mode mode = Mode::Answer;
    /// Real seconds before each answer.
    float delay = 0.05f;
    /// The calls that `mode` and `delay` apply to; all of them when empty. The others answer as by default.
    std::vector<std::string> only;

    static void Describe(engine::Fields<StandInBehaviour>& fields);
};

/// What the mediation SDK's stand-in sells.
struct StandInAds {
    /// They take turns in filling each ad unit.
    std::vector<std::string> networks{"Stand-in North", "Stand-in South"};
    /// The US dollars that one impression pays, unless its ad unit has a price in `revenueByUnit`.
    double revenue = 0.01;
    std::map<std::string, double> revenueByUnit;
    /// Ad units that get no ad even though `adsFill` is on.
    std::vector<std::string> unfilledUnits;
    /// How long a banner or MREC is on screen before it asks for the next ad, in real seconds.
    float refreshSeconds = 30;

    static void Describe(engine::Fields<StandInAds>& fields);
};

/// The world that the stand-ins play: the asset "Config/StandIns".
struct StandInsConfig {
    enum class Region { Safe, EuropeEconomicArea, California };

    Region region = Region::Safe;
    /// What the player answers when asked to allow notifications, or that they are blocked.
    PermissionStatus notificationPermission = PermissionStatus::Allowed;
    /// What the remote-configuration vendors serve, by key.
    engine::ValueMap remoteValues;
    bool adsFill = true;
    StandInAds ads;
    /// By the name that a stand-in records its calls under.
    std::map<std::string, StandInBehaviour> vendors;

    static void Describe(engine::Fields<StandInsConfig>& fields);
    static StandInsConfig& Current();
};

}  // namespace platform
