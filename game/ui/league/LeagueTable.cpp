/*
 * Looks up leagues by position or by the player's saved points. The constructor fixes the order by
 * `rankID`, and the other methods rely on it: they walk indices and add up thresholds from the
 * lowest league. Points are read afresh from `PlayerData` on each call, so answers follow the
 * player without any update here.
 */
#include "game/ui/league/LeagueTable.h"

#include "game/flow/progress/PlayerData.h"

namespace Models {

LeagueTable::LeagueTable(std::vector<LeagueItem> leagues) : m_leagues(std::move(leagues)) {
    std::ranges::stable_sort(m_leagues, {}, &LeagueData::rankID);
}

// `std::clamp` needs a range that isn't reversed, so the empty table is answered first.
LeagueItem LeagueTable::At(int index) const {
    return m_leagues.empty() ? nullptr : m_leagues[std::clamp(index, 0, Count() - 1)];
}

bool LeagueTable::IsReached(int index) const {
    return PlayerData::AllTimeXp() >= CalculateStartXp(index);
}

LeagueItem LeagueTable::HighestReached() const {
    for (int index = Count() - 1; index >= 0; --index) {
        if (IsReached(index)) return m_leagues[index];
    }
    return nullptr;
}

LeagueItem LeagueTable::GetCurrentRank() const {
    const LeagueItem reached = HighestReached();
    return reached && PlayerData::AllTimeXp() != 0 ? reached : At(0);
}

LeagueItem LeagueTable::GetNextRank() const {
    return m_leagues.empty() ? nullptr : GetNextRank(*GetCurrentRank());
}

int LeagueTable::GetCurrentRankIndex(const LeagueData& current) const {
    const auto found = std::ranges::find(m_leagues, current.rankID, &LeagueData::rankID);
    return found == m_leagues.end() ? -1 : static_cast<int>(found - m_leagues.begin());
}

int LeagueTable::GetNextRankIndex(const LeagueData& current) const {
    return std::min(GetCurrentRankIndex(current) + 1, Count() - 1);
}

// Thresholds are steps, not totals: 0, 100 and 200 give starts of 0, 100 and 300.
int LeagueTable::CalculateStartXp(int index) const {
    int xp = 0;
    for (int passed = 0; passed <= index && passed < Count(); ++passed) xp += m_leagues[passed]->leagueTresholdXp;
    return xp;
}

int LeagueTable::CalculateEndXp(int index) const {
    return index >= 0 && index + 1 < Count() ? m_leagues[index]->leagueTresholdXp : 0;
}

}  // namespace Models
