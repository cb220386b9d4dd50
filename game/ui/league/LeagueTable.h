#pragma once

#include "game/ui/league/LeagueData.h"

namespace Models {

/// The leagues by rising `rankID`, and where the player's saved points stand among them. An empty table answers with no
/// league.
class LeagueTable {
public:
    explicit LeagueTable(std::vector<LeagueItem> leagues);

    int Count() const { return static_cast<int>(m_leagues.size()); }
    /// The nearest that there is.
    LeagueItem At(int index) const;
    /// The highest league that the points have reached, if any.
    LeagueItem HighestReached() const;
    bool IsReached(int index) const;

    /// The first league until one is reached.
    LeagueItem GetCurrentRank() const;
    /// The last league is its own next.
    LeagueItem GetNextRank(const LeagueData& current) const { return At(GetNextRankIndex(current)); }
    LeagueItem GetNextRank() const;
    /// -1 for a league that is not in the table.
    int GetCurrentRankIndex(const LeagueData& current) const;
    int GetNextRankIndex(const LeagueData& current) const;

    /// The points at which that league is reached.
    int CalculateStartXp(int index) const;
    /// That league's own threshold, but 0 for the last.
    int CalculateEndXp(int index) const;

private:
    std::vector<LeagueItem> m_leagues;
};

}  // namespace Models
