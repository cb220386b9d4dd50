#pragma once

#include "sdk/analytics/EventTable.h"
#include "sdk/foundation/framework/lifecycle/ModuleConfig.h"

#include <string>
#include <vector>

namespace ZandrelGames::MiraboModule {

/// Events that every service takes under their own names. "{0}" in a name stands for each of `numbers` and for each
/// number from 1 to `upTo`.
struct EventFamily {
    std::vector<std::string> names;
    std::vector<int> numbers;
    int upTo = 0;

    static void Describe(engine::Fields<EventFamily>& fields);
    std::vector<std::string> Expand() const;
};

class MiraboConfig : public Nubrel::ModuleConfig {
public:
    /// Once loaded it also has a row, after those written, for each event of `eventFamilies` that had none.
    EventTable events;
    std::vector<EventFamily> eventFamilies;

    // What `MiraboUtility` builds names from: a tag, and how the number after it is written.
    std::string DefaultECPMEventTag = "ecpmGreaterThan";
    std::string DefaultECPMEventFormatter;
    std::string DefaultCumulativeRevenueEventTag = "cumulativeRevenueGreaterThan";
    std::string DefaultCumulativeRevenueEventFormatter;
    std::string DefaultCumulativeRevenueCountEventTag = "cumulativeRevenueCountGreaterThan";
    std::string DefaultCumulativeRevenueCountEventFormatter;
    std::string DefaultLevelEventTag = "level";
    std::string DefaultLevelEventFormatter;
    std::string DefaultAdImpressionEventTag = "adimpsx";

    static void Describe(engine::Fields<MiraboConfig>& fields);
    void OnLoaded(const engine::LoadContext& context);

    bool InternetRequired() const override { return true; }
    EventProblems ValidateEvents() const;
};

}  // namespace ZandrelGames::MiraboModule
