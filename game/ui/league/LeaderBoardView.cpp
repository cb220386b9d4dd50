/*
 * Names the screen's widgets for the engine and animates a control in or out of sight. Growing
 * runs as a tween on the control itself, shrinking as one on its rectangle, so each can be stopped
 * without the other.
 */
#include "game/ui/league/LeaderBoardView.h"

#include "game/ui/widgets/Pulse.h"

namespace Views {
namespace {

using engine::Ease;
using engine::Tweens;

constexpr float kPopSeconds = 0.25f;

}  // namespace

void LeaderBoardView::Describe(engine::Fields<LeaderBoardView>& fields) {
    fields.Extends<AnimatedView>();
    fields.Add("closeButton", &LeaderBoardView::closeButton);
    fields.Add("leagueText", &LeaderBoardView::leagueText);
    fields.Add("RankNameText", &LeaderBoardView::RankNameText);
    fields.Add("RankProgressText", &LeaderBoardView::RankProgressText);
    fields.Add("progressImage", &LeaderBoardView::progressImage);
    fields.Add("CurrentRankParent", &LeaderBoardView::CurrentRankParent);
    fields.Add("NextRankParent", &LeaderBoardView::NextRankParent);
    fields.Add("leaguesPage", &LeaderBoardView::leaguesPage);
    fields.Add("scrollSnap", &LeaderBoardView::scrollSnap);
    fields.Add("boardButton", &LeaderBoardView::boardButton);
    fields.Add("boardPage", &LeaderBoardView::boardPage);
    fields.Add("board", &LeaderBoardView::board);
    fields.Add("leagueImage", &LeaderBoardView::leagueImage);
    fields.Add("leaguesButton", &LeaderBoardView::leaguesButton);
}

void LeaderBoardView::SetAnimState(SceneObject& target, bool highlighted, float targetScale) {
    const Ref<SceneObject> control = target;
    // The shrink runs on the control's rectangle, so that showing the control again calls it off and nothing else.
    engine::RectTransform& shrinking = engine::RectTransform::Of(target);
    // Stopping the shrink also drops its ending, which would otherwise hide a control that has
    // just been asked for again.
    Tweens::Kill(shrinking);
    if (!highlighted) {
        // The growth must stop first, or both tweens would write the scale at once.
        Tweens::Kill(target);
        const auto scale = [control](engine::Vec3 size) { control->SetLocalScale(size); };
        // Built from a getter and a setter, so that the tween can belong to the rectangle while it
        // scales the control. The object is switched off only at the end, at size zero.
        Tweens::To(
            Ref<engine::Entity>(shrinking), [control] { return control->LocalScale(); }, scale, engine::kZero,
            kPopSeconds)
            .SetEase(Ease::InBack)
            .Unscaled()
            .OnComplete([control] { control->SetActive(false); });
        return;
    }
    target.SetActive(true);
    // Asked for again while still in motion, a control goes to full size and no second growth
    // starts on top.
    if (Tweens::IsTweening(target)) return target.SetLocalScale(engine::kOne);
    Tweens::Scale(target, engine::kOne, kPopSeconds).SetEase(Ease::OutBack).OnComplete([control, targetScale] {
        Pulse(*control, targetScale);
    });
}

}  // namespace Views
