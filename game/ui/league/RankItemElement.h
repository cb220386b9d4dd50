#pragma once

#include "engine/ui/Ui.h"
#include "game/ui/league/LeagueClaims.h"

namespace Views {

/// One league's row: its emblem on the progress line, a cell for its plain and ad rewards, and one for the pass's.
class RankItemElement : public engine::Component {
public:
    Ref<engine::Text> rankName;
    Ref<SceneObject> rankIconParent;
    /// Shows the points still missing, until the league is reached.
    Ref<SceneObject> XpArea;
    Ref<engine::Text> XpText;
    /// Turns green once it is.
    Ref<engine::Image> lineImage;
    /// Half full at the emblem.
    Ref<engine::Image> ProgressImage;

    Ref<engine::Text> rewardName;
    Ref<engine::Image> rewardImage;
    Ref<engine::Text> RewardCountText;
    Ref<engine::Button> ClaimButton;
    Ref<engine::Button> ClaimAdButton;
    Ref<SceneObject> ClaimedObject;

    Ref<engine::Text> BPrewardName;
    Ref<engine::Image> BPrewardImage;
    Ref<engine::Button> BPClaimButton;
    Ref<SceneObject> BPClaimedObject;

    static void Describe(engine::Fields<RankItemElement>& fields);

    /// Takes the points at which this league, the one before and the one after are reached.
    void Set(Models::LeagueItem model, int currentxp, int beforexp, int nextXp);

    // The claims. Each is refused before the league is reached and after it is recorded.
    void GetReward();
    void GetAdReward();
    void GetBattlePasssReward();

private:
    using Kind = Models::LeagueClaims::Kind;

    Models::LeagueClaims Claims() const { return Models::LeagueClaims(*m_league); }
    void SetReward();
    void SetBattlePass();
    void OfferAdReward();
    float LineFill(int currentxp, int beforexp, int nextXp) const;
    bool Claim(Kind kind, const Models::LeagueReward& reward, const engine::Button& button);
    void OnAdWatched();

    Models::LeagueItem m_league;
    bool m_isReached = false;
};

}  // namespace Views
