/*
 * Fills one league's row and pays out its claims. `Set` comes first: it stores the league and
 * whether it is reached, which the claim handlers then use without checking the points again. What
 * has been claimed is not kept in the row but asked of `Claims()`, so the cells can be redrawn
 * from it at any moment. The three claim paths meet in `Claim`, and the ad path reaches it only
 * after a rewarded video.
 */
#include "game/ui/league/RankItemElement.h"

#include "engine/core/Strings.h"
#include "game/flow/GameManager.h"
#include "game/flow/feedback/LocalizationManager.h"
#include "game/flow/progress/PlayerData.h"
#include "game/ui/league/LeaderBoardViewModel.h"
#include "game/ui/widgets/Pop.h"
#include "sdk/foundation/logging/LogManager.h"

namespace Views {
namespace {

using game::LocalizationManager;
using Managers::GameAnalytics;
using Models::LeagueReward;

constexpr Color kReachedColor{0, 1, 0, 1};
// The stretch between two emblems is drawn by two rows: the lower league's row fills the half
// above its emblem, the higher league's row the half below its own.
constexpr float kFillAtEmblem = 0.5f;
/// The video button takes the claim button's place this much later, so that a double tap starts no video.
constexpr float kAdOfferDelay = 0.4f;

std::string WithAmount(const LeagueReward& reward) {
    return Format("{0} {1}", reward.amount, reward.rewardName);
}

// A `whole` of 0 counts as 1, so a league with a threshold of 0 causes no division by zero.
float Share(int part, int whole) {
    return static_cast<float>(part) / static_cast<float>(std::max(whole, 1));
}

ZandrelGames::Utilities::ILog& Log() {
    return ZandrelGames::Utilities::LogManager::GetLogger("League");
}

void HoldCloseButton() {
    UIModule::Get<ViewModels::LeaderBoardViewModel>()->HoldCloseButton();
}

}  // namespace

// The keys are plain strings, so the compiler won't notice one that no longer matches its member.
void RankItemElement::Describe(engine::Fields<RankItemElement>& fields) {
    fields.Add("rankName", &RankItemElement::rankName);
    fields.Add("rankIconParent", &RankItemElement::rankIconParent);
    fields.Add("XpArea", &RankItemElement::XpArea);
    fields.Add("XpText", &RankItemElement::XpText);
    fields.Add("lineImage", &RankItemElement::lineImage);
    fields.Add("ProgressImage", &RankItemElement::ProgressImage);
    fields.Add("rewardName", &RankItemElement::rewardName);
    fields.Add("rewardImage", &RankItemElement::rewardImage);
    fields.Add("RewardCountText", &RankItemElement::RewardCountText);
    fields.Add("ClaimButton", &RankItemElement::ClaimButton);
    fields.Add("ClaimAdButton", &RankItemElement::ClaimAdButton);
    fields.Add("ClaimedObject", &RankItemElement::ClaimedObject);
    fields.Add("BPrewardName", &RankItemElement::BPrewardName);
    fields.Add("BPrewardImage", &RankItemElement::BPrewardImage);
    fields.Add("BPClaimButton", &RankItemElement::BPClaimButton);
    fields.Add("BPClaimedObject", &RankItemElement::BPClaimedObject);
    fields.Operation("GetReward", &RankItemElement::GetReward);
    fields.Operation("GetAdReward", &RankItemElement::GetAdReward);
    fields.Operation("GetBattlePasssReward", &RankItemElement::GetBattlePasssReward);
}

void RankItemElement::Set(Models::LeagueItem model, int currentxp, int beforexp, int nextXp) {
    // `currentxp` is where this league starts, not what the player has. With a start of 300 and
    // 250 points, 50 are missing; 0 or less means reached.
    const int missingXp = currentxp - Models::PlayerData::AllTimeXp();
    // The league and `m_isReached` must be stored before the calls below, since `LineFill`,
    // `SetReward` and `SetBattlePass` read them.
    m_league = std::move(model);
    m_isReached = missingXp <= 0;

    rankName->SetText(m_league->leagueName);
    m_league->ShowEmblem(*rankIconParent);
    XpText->SetText(std::to_string(missingXp));
    XpArea->SetActive(!m_isReached);
    if (m_isReached) lineImage->SetColor(kReachedColor);
    ProgressImage->SetFillAmount(LineFill(currentxp, beforexp, nextXp));
    SetReward();
    SetBattlePass();
}

// With starts at 100 and 300 and 150 points, the row at 100 gives 0.5 + 50/200 = 0.75. At 250
// points the row at 300 gives 150/200 - 0.5 = 0.25. The result isn't clamped here: at 150 points
// that same row gives -0.25.
float RankItemElement::LineFill(int currentxp, int beforexp, int nextXp) const {
    const int xp = Models::PlayerData::AllTimeXp();
    if (m_isReached) return xp < nextXp ? kFillAtEmblem + Share(xp - currentxp, nextXp - currentxp) : 1;
    return beforexp == 0 ? 0 : Share(xp - beforexp, m_league->leagueTresholdXp) - kFillAtEmblem;
}

// The cell has three states: unclaimed shows the claim button, claimed with the ad reward still
// open shows the video button, and done shows the claimed mark. An open ad reward is dereferenced
// below, so `IsPlainCellDone` has to hold for a claimed league that offers none.
void RankItemElement::SetReward() {
    const bool isClaimed = Claims().Has(Kind::Plain);
    const bool isDone = Claims().IsPlainCellDone();
    const bool isAdOpen = isClaimed && !isDone;
    Log().DebugFormat("isCollectedAd : {0} : {1}", Claims().IsAdCollected() ? "True" : "False", m_league->rankID);
    ClaimButton->SetInteractable(m_isReached);
    ClaimButton->Object().SetActive(!isClaimed);
    ClaimAdButton->Object().SetActive(isAdOpen);
    ClaimedObject->SetActive(isDone);

    // A league not reached yet has nothing to count, whatever it offers.
    const int counted = m_isReached && (isClaimed || !m_league->OffersAdReward()) ? 1 : 0;
    // A reached league with an ad reward reads 0/1 until its plain reward is claimed, then 1/1.
    // Without an ad reward it reads 1/1 as soon as it is reached.
    RewardCountText->SetText(Format("{0}/1 {1}", counted, LocalizationManager::GetLocalizationString("Reward")));

    const LeagueReward& shown = isAdOpen ? *m_league->adReward : m_league->reward;
    const bool isCoins = shown.category == Enumerations::LeagueRewardItemCategory::Coin;
    // Coins and an open ad reward are named with their amount; only the ad reward's name skips the
    // translation.
    const std::string name = isCoins || isAdOpen ? WithAmount(shown) : shown.rewardName;
    rewardName->SetText(isAdOpen ? name : LocalizationManager::GetLocalizationWordByWord(name));
    rewardImage->SetSprite(shown.Picture());
}

void RankItemElement::SetBattlePass() {
    const bool isClaimed = Claims().Has(Kind::Pass);
    BPClaimButton->SetInteractable(m_isReached);
    BPClaimButton->Object().SetActive(!isClaimed);
    BPClaimedObject->SetActive(isClaimed);
    BPrewardName->SetText(LocalizationManager::GetLocalizationWordByWord(m_league->battlePassReward.rewardName));
    BPrewardImage->SetSprite(m_league->battlePassReward.Picture());
}

// Recording comes before granting, so a second call for the same kind is refused and pays nothing.
// The button tells `Grant` which object the reward was claimed from.
bool RankItemElement::Claim(Kind kind, const LeagueReward& reward, const engine::Button& button) {
    if (!m_isReached || !Claims().Record(kind)) return false;
    reward.Grant(button.Object());
    return true;
}

void RankItemElement::GetReward() {
    if (!Claim(Kind::Plain, m_league->reward, *ClaimButton)) return;
    HoldCloseButton();
    // Redrawn after the claim is recorded, so the cell already shows the ad reward when its button
    // pops in.
    SetReward();
    if (!Claims().IsPlainCellDone()) OfferAdReward();
    GameAnalytics::SendLeagueVisit("Claim");
}

void RankItemElement::OfferAdReward() {
    PopIn(ClaimAdButton->Object()).SetDelay(kAdOfferDelay);
}

void RankItemElement::GetBattlePasssReward() {
    if (!Claim(Kind::Pass, m_league->battlePassReward, *BPClaimButton)) return;
    HoldCloseButton();
    SetBattlePass();
    GameAnalytics::SendLeagueVisit("ClaimedBAttlePass");
}

// The checks run before the video, so none is shown for a reward that can't be paid. They also
// guard `adReward`, which the tag dereferences. Nothing is recorded yet, so after a failed video
// the player can try again.
void RankItemElement::GetAdReward() {
    if (!m_isReached || !m_league->OffersAdReward() || Claims().Has(Kind::Ad)) return;
    const std::string tag = Format("RankAdReward-{0}-{1}", m_league->adReward->rewardName, m_league->leagueName);
    Managers::GameManager::ShowRewardedVideo(engine::WhileAlive(*this, [this] { OnAdWatched(); }), {}, tag);
}

void RankItemElement::OnAdWatched() {
    // Goes through `Claim` again because time has passed since the button was pressed, and the
    // reward may have been recorded meanwhile.
    if (!Claim(Kind::Ad, *m_league->adReward, *ClaimAdButton)) return;
    Log().Debug("REWARDED LEADER");
    // Switched by hand instead of through `SetReward`, which would go back to the plain reward's
    // name and picture once the cell is done. This way the ad reward stays in view beside the
    // claimed mark.
    ClaimAdButton->Object().SetActive(false);
    ClaimedObject->SetActive(true);
    GameAnalytics::SendLeagueVisit("Rewarded_Claim");
}

}  // namespace Views
