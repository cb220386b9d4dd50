/*
 * Fills a board row with a place, a score and a rising or falling mark.
 */
#pragma once

#include "engine/Engine.h"
#include "engine/ui/Ui.h"

namespace Views {

/// One row of the board. Its object has a `CanvasGroup`.
class LeaderBoardItemElement : public engine::Component {
public:
    Ref<engine::Text> name;
    Ref<engine::Text> leaderBoardOrder;
    Ref<engine::Text> xpPoint;
    Ref<SceneObject> xpUpIndicator;
    Ref<SceneObject> xpDownIndicator;

    static void Describe(engine::Fields<LeaderBoardItemElement>& fields) {
        fields.Add("name", &LeaderBoardItemElement::name);
        fields.Add("leaderBoardOrder", &LeaderBoardItemElement::leaderBoardOrder);
        fields.Add("xpPoint", &LeaderBoardItemElement::xpPoint);
        fields.Add("xpUpIndicator", &LeaderBoardItemElement::xpUpIndicator);
        fields.Add("xpDownIndicator", &LeaderBoardItemElement::xpDownIndicator);
    }

    // Place 3 with 120 points reads "3." and "120". Both indicators are set each time, one on and
    // one off, so a reused row keeps no mark from its last use. `name` is not touched here.
    void Show(int place, int score, bool isRising) const {
        leaderBoardOrder->SetText(Format("{0}.", place));
        xpPoint->SetText(std::to_string(score));
        xpUpIndicator->SetActive(isRising);
        xpDownIndicator->SetActive(!isRising);
    }
};

}  // namespace Views
