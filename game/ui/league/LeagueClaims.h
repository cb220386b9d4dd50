#pragma once

#include "game/ui/league/LeagueData.h"

namespace Models {

/// The saved records of which of one league's rewards are claimed.
class LeagueClaims {
public:
    enum class Kind { Plain, Ad, Pass };

    explicit LeagueClaims(const LeagueData& league) : m_league(league) {}

    bool Has(Kind kind) const;
    /// False, and nothing is written, when it is recorded already.
    bool Record(Kind kind) const;

    /// An ad reward whose item the player owns counts as collected too.
    bool IsAdCollected() const;
    /// The plain reward is claimed, and the ad reward if there is one.
    bool IsPlainCellDone() const;
    /// Gives the skins and the ad-free item of the recorded claims back to an inventory that lacks them.
    void RestoreItems() const;

private:
    std::string Entry(Kind kind) const;

    const LeagueData& m_league;
};

}  // namespace Models
