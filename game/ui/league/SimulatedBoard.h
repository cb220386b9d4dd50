#pragma once

#include "game/ui/league/LeaderBoardItemElement.h"

namespace Views {

/// A ranking of made-up opponents, with the player in the place of one of them.
class SimulatedBoard : public engine::Component {
public:
    int maxFakePlayer = 10;
    /// The score of the last place.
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

    /// Draws up the board unless there is one, with the player at that place, from 1, or the nearest there is.
    void OrderBoard(int playerOrder);
    /// Fades the rows in, the last place soonest.
    void ShowWithAnim() const;
    void Hide() const;
    void DestroyBoard();

private:
    LeaderBoardItemElement& AddRow(const Template& row);

    /// From the last place to the first.
    std::vector<Ref<LeaderBoardItemElement>> m_elements;
};

}  // namespace Views
