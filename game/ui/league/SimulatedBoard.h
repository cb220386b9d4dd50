#pragma once

#include "game/ui/league/LeaderBoardItemElement.h"

namespace Views {

/// A ranking of made-up opponents, with the player in the place of one of them.
class SimulatedBoard : public engine::Component {
public:
    int maxFakePlayer = 10;
    /// The score of the last place, worked out from the player's when the board is drawn up.
    int fakePointStart = 0;
    /// The player's arrow points up.
    bool playerXpUpDown = false;
    std::vector<std::string> randNames;
    Template leaderBoardItemElementTemplate;
    Template leaderBoardItemPlayerTemplate;
    /// The rows stack upwards from it. It is moved by its layout's spacing for each place of the player's; the layout
    /// itself is disabled.
    Ref<engine::VerticalLayout> elementsRoot;

    static void Describe(engine::Fields<SimulatedBoard>& fields);

    /// Draws up the board unless there is one, with the player at that place, from 1, or the nearest there is, and with
    /// the player's own score. The same seed draws the same rivals, each with a name of its own, in the same places.
    void OrderBoard(int playerOrder, int playerScore, std::uint64_t rivalsSeed);
    /// Fades the rows in, the last place soonest.
    void ShowWithAnim() const;
    void Hide() const;
    void DestroyBoard();

private:
    struct Rival {
        std::string name;
        /// How far it stands above the place below.
        int lead = 0;
        bool isRising = false;
    };

    /// From the last place to the first.
    std::vector<Rival> DrawRivals(std::uint64_t seed) const;
    LeaderBoardItemElement& AddRow(const Template& row);

    /// From the last place to the first.
    std::vector<Ref<LeaderBoardItemElement>> m_elements;
};

}  // namespace Views
