/*
 * Runs the league screen: fills the rank rows and the header at each opening, switches between the
 * rows and the board, and counts the rewards left to claim. `Bind` starts on the rows;
 * `OrderBoard` leads to the board and `ShowLeagues` back. League figures come from a `LeagueTable`
 * made from `allLeagues`. The header reads the saved points but the board uses the model's
 * snapshot, so the model has to be initialised before an opening.
 */
#include "game/ui/league/LeaderBoardViewModel.h"

#include "game/flow/GameManager.h"
#include "game/flow/UIManager.h"
#include "game/flow/progress/PlayerData.h"
#include "game/flow/utilities/WaitUtils.h"
#include "game/ui/league/LeagueClaims.h"
#include "game/ui/league/RankItemElement.h"
#include "game/ui/map/MapView.h"
#include "game/ui/topbar/TopBarViewModel.h"

namespace ViewModels {
namespace {

using Managers::GameAnalytics;
using Managers::UIManager;
using Models::LeagueClaims;
using Models::LeagueTable;
using Models::PlayerData;

constexpr float kOpeningDelay = 1;
constexpr float kScrollDelay = 0.2f;
constexpr float kCloseHoldSeconds = 1.75f;
constexpr float kLeaguesButtonPulse = 1.05f;

/// The first league of which nothing is claimed; -1 when there is none.
int PageToShow(const LeagueTable& table) {
    // Before the first plain or ad claim the answer is index 1, the second row.
    if (PlayerData::RankRewardedIDs().empty()) return 1;
    for (int index = 0; index < table.Count(); ++index) {
        const LeagueClaims claims(*table.At(index));
        // Pass claims don't count: a league with just its pass reward claimed can still be the one
        // to show.
        if (!claims.Has(LeagueClaims::Kind::Plain) && !claims.Has(LeagueClaims::Kind::Ad)) return index;
    }
    // `changepage` drops an index outside the list, so -1 leaves the scroll position alone.
    return -1;
}

}  // namespace

void LeaderBoardViewModel::Describe(engine::Fields<LeaderBoardViewModel>& fields) {
    fields.Extends<ViewModelBase>();
    fields.Add("allLeagues", &LeaderBoardViewModel::allLeagues);
    fields.Add("rankItemElementTemplate", &LeaderBoardViewModel::rankItemElementTemplate);
    fields.Operation("OpenLeaderBoard", &LeaderBoardViewModel::OpenLeaderBoard);
}

int LeaderBoardViewModel::GetUnlockedRewardsCount() const {
    const LeagueTable table = Table();
    int count = 0;
    // Leagues are taken in order up to the first one not reached, and each adds up to two. With
    // three reached, the first fully claimed, the second lacking its pass reward and the third
    // untouched, the count is 0 + 1 + 2 = 3.
    for (int index = 0; index < table.Count() && table.IsReached(index); ++index) {
        const LeagueClaims claims(*table.At(index));
        if (!claims.IsPlainCellDone()) ++count;
        if (!claims.Has(LeagueClaims::Kind::Pass)) ++count;
    }
    return count;
}

void LeaderBoardViewModel::LeagueRewardFix() const {
    for (const Models::LeagueItem& league : allLeagues) LeagueClaims(*league).RestoreItems();
}

void LeaderBoardViewModel::Bind() {
    m_bindings += View().closeButton->OnClick().Add(this, &LeaderBoardViewModel::CloseLeaderBoard);
    m_bindings += View().boardButton->OnClick().Add(this, &LeaderBoardViewModel::OrderBoard);
    m_bindings += View().leaguesButton->OnClick().Add(this, &LeaderBoardViewModel::ShowLeagues);
    TopBar().Model().ShowMoney.SetValue(true);
    GameAnalytics::SendLeagueVisit("Popup_Open");

    const LeagueTable table = Table();
    ShowPage(false);
    FillRows(table);
    changepage(PageToShow(table));
    FillHeader(table);
}

void LeaderBoardViewModel::Unbind() {
    // The next opening starts on the rows, where this button has no use.
    Views::LeaderBoardView::SetAnimState(View().leaguesButton->Object(), false);
    TopBar().Model().ShowMoney.SetValue(false);
    GameAnalytics::SendLeagueVisit("Popup_Closed");
}

void LeaderBoardViewModel::FillRows(const LeagueTable& table) {
    engine::Carousel& list = *View().scrollSnap;
    // Rows outlive a closing, so later openings add just the missing ones and then fill them all
    // again.
    for (int built = list.PageCount(); built < table.Count(); ++built) {
        list.AddPage(engine::Instantiate(rankItemElementTemplate, list.Object()));
    }
    const std::vector<Ref<SceneObject>> rows = list.Pages();
    for (int index = 0; index < table.Count(); ++index) {
        const int nextXp = index + 2 == table.Count() ? 0 : table.CalculateStartXp(index + 1);
        rows.at(index)->GetComponent<Views::RankItemElement>()->Set(table.At(index), table.CalculateStartXp(index),
                                                                    table.CalculateStartXp(index - 1), nextXp);
    }
}

void LeaderBoardViewModel::FillHeader(const LeagueTable& table) {
    const Views::LeaderBoardView& widgets = View();
    const int xp = PlayerData::AllTimeXp();
    widgets.leagueText->SetText(std::to_string(xp));
    const Models::LeagueItem current = table.GetCurrentRank();
    // Without a current league only the points above are set, and the rest of the header keeps its
    // content.
    if (!current) return;

    const int gained = std::max(xp - table.CalculateStartXp(table.GetCurrentRankIndex(*current)), 0);
    const int span = table.CalculateEndXp(table.GetNextRankIndex(*current));
    // At 450 points in a league that starts at 400, with a span of 200, this is 50 / 200 = 0.25,
    // and the text below reads "50/200 XP". The floor of 1 keeps a span of 0 from dividing by
    // zero.
    widgets.progressImage->SetFillAmount(static_cast<float>(gained) / static_cast<float>(std::max(span, 1)));
    widgets.RankNameText->SetText(current->AssetName());
    widgets.RankProgressText->SetText(Format("{0}/{1} XP", gained, span));
    current->ShowEmblem(*widgets.CurrentRankParent);
    table.GetNextRank(*current)->ShowEmblem(*widgets.NextRankParent);
}

void LeaderBoardViewModel::changepage(int page) {
    Invoke(kScrollDelay, [list = View().scrollSnap, page] {
        if (page >= 0 && page < list->PageCount()) list->ChangePage(page);
    });
}

void LeaderBoardViewModel::OpenLeaderBoard() {
    Invoke(kOpeningDelay, [] { UIManager::Instance()->ShowLeaderBoard(); });
}

void LeaderBoardViewModel::CloseLeaderBoard() {
    View().board->Hide();
    Model().Close();
    // The call above only asks for the closing; the steps from here on don't wait for its end.
    UIManager& ui = *UIManager::Instance();
    if (ui._mapView && ui._mapView->mapState) ui._mapView->Object().SetActive(true);
    if (Managers::GameManager::Instance()->firstSession) ui.ShowStartMenuPopup();
}

void LeaderBoardViewModel::HoldCloseButton() {
    const Ref<engine::Button> close = View().closeButton;
    close->SetInteractable(false);
    // An earlier hold is stopped, or its end would free the button too soon: a second hold begun
    // after 1 second moves the release from 1.75 to 2.75 seconds.
    m_closeHold.Stop();
    m_closeHold =
        StartRoutine(game::WaitUtils::Execute(true, kCloseHoldSeconds, [close] { close->SetInteractable(true); }));
}

void LeaderBoardViewModel::OrderBoard() {
    const Models::LeaderBoardModel& model = Model();
    Views::SimulatedBoard& board = *View().board;
    ShowPage(true);
    const BoardFor drawnFor{model.playerAllTimeXp, model.currentLeague};
    // Stores the new key and compares the old one in one step. With the same points and league the
    // drawn board stays; a change in either destroys it before it is ordered again below.
    if (std::exchange(m_boardFor, drawnFor) != drawnFor) board.DestroyBoard();
    // Each league has rivals of its own, who stay while the player climbs among them.
    const int rivalsSeed = model.currentLeague ? model.currentLeague->rankID : 0;
    if (model.currentLeague) View().leagueImage->SetSprite(model.currentLeague->leagueImage);
    board.OrderBoard(model.PlayerOrder(board.maxFakePlayer), model.playerAllTimeXp, rivalsSeed);
    board.ShowWithAnim();

    Views::LeaderBoardView::SetAnimState(View().leaguesButton->Object(), true, kLeaguesButtonPulse);
}

void LeaderBoardViewModel::ShowLeagues() {
    View().board->Hide();
    ShowPage(false);
    Views::LeaderBoardView::SetAnimState(View().leaguesButton->Object(), false);
}

void LeaderBoardViewModel::ShowPage(bool isBoard) {
    View().boardPage->SetActive(isBoard);
    View().leaguesPage->SetActive(!isBoard);
}

}  // namespace ViewModels
