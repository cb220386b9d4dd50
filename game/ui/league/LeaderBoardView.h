#pragma once

#include "engine/ui/Ui.h"
#include "game/ui/framework/AnimatedView.h"
#include "game/ui/league/SimulatedBoard.h"

namespace Views {

/// A header over one of two pages: the rank rows, or the board.
class LeaderBoardView : public Vessmer::Views::AnimatedView {
public:
    Ref<engine::Button> closeButton;

    /// All the player's points.
    Ref<engine::Text> leagueText;
    Ref<engine::Text> RankNameText;
    Ref<engine::Text> RankProgressText;
    Ref<engine::Image> progressImage;
    Ref<SceneObject> CurrentRankParent;
    Ref<SceneObject> NextRankParent;

    Ref<SceneObject> leaguesPage;
    Ref<engine::Carousel> scrollSnap;
    Ref<engine::Button> boardButton;

    Ref<SceneObject> boardPage;
    Ref<SimulatedBoard> board;
    Ref<engine::Image> leagueImage;
    /// Leads back to the rank rows.
    Ref<engine::Button> leaguesButton;

    static void Describe(engine::Fields<LeaderBoardView>& fields);

    /// Pops a control in and lets it pulse to `targetScale`, or shrinks it away. One in motion only snaps to full size.
    static void SetAnimState(SceneObject& target, bool highlighted, float targetScale = 1);
};

}  // namespace Views
