#pragma once

#include "engine/core/Value.h"

#include <string>

namespace ZandrelGames::GameUtilities {

/// The start-up steps. The names are those of their events; the numbers go into the failure list of the whole start.
enum class ModuleType {
    PlayerDataManager = 0,
    DataUsageConsentManager = 1,
    Solvane = 2,
    Mirabo = 3,
    Orvex = 4,
    Hollin = 6,
    Pendra = 7,
    PrivacyPolicy = 8,
    Tarvik = 9,
    Gildra = 10,
    Crestel = 11,
    Vibrator = 12,
    Ulmeno = 13,
    Facebook = 14,
    Parlavo = 15,
};

/// How one step of the start, or the whole of it, went.
struct ModuleInitializationData {
    std::string Name;
    /// "Initialized", "FailedToInitialize", or for the whole start the failure list.
    std::string Result;
    /// In seconds.
    double Duration = 0;

    std::string EventName() const { return Name + "_Initialization"; }
    engine::ValueMap Parameters() const { return {{"InitializationResult", Result}, {"Duration", Duration}}; }
};

}  // namespace ZandrelGames::GameUtilities
