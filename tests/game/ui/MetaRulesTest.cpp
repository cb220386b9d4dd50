#include "engine/ui/Ui.h"
#include "game/flow/progress/PlayerData.h"
#include "game/ui/league/LeaderBoardItemElement.h"
#include "game/ui/league/LeagueClaims.h"
#include "game/ui/league/LeagueTable.h"
#include "game/ui/league/SimulatedBoard.h"
#include "game/ui/missions/MissionTrack.h"
#include "tests/game/flow/FlowTest.h"

namespace tests {
namespace {

using Models::LeagueClaims;
using Models::LeagueTable;
using Models::MissionTrack;
using Models::PlayerData;

class MetaRulesTest : public FlowTest {
protected:
    static Models::LeagueItem League(int rankID, int threshold) {
        auto league = std::make_shared<Models::LeagueData>();
        league->rankID = rankID;
        league->leagueTresholdXp = threshold;
        return league;
    }
};

TEST_F(MetaRulesTest, ThePointsPlaceThePlayerInTheFirstLeagueUntilTheyReachOne) {
    // Listed out of order: the table goes by rank, and the leagues start at 100, 300 and 600 points.
    const LeagueTable table({League(3, 300), League(1, 100), League(2, 200)});
    const struct {
        int xp;
        int current;
        int next;
        int start;
        int span;
    } cases[] = {
        {0, 1, 2, 100, 200}, {50, 1, 2, 100, 200}, {100, 1, 2, 100, 200}, {299, 1, 2, 100, 200},
        {300, 2, 3, 300, 0}, {599, 2, 3, 300, 0},  {600, 3, 3, 600, 0},   {100000, 3, 3, 600, 0},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.xp);
        PlayerData::AllTimeXp.Set(each.xp);
        const Models::LeagueItem current = table.GetCurrentRank();
        ASSERT_TRUE(current);
        EXPECT_EQ(current->rankID, each.current);
        EXPECT_EQ(table.GetNextRank(*current)->rankID, each.next);
        const int index = table.GetCurrentRankIndex(*current);
        EXPECT_EQ(table.CalculateStartXp(index), each.start);
        EXPECT_EQ(table.CalculateEndXp(table.GetNextRankIndex(*current)), each.span);
    }
    EXPECT_EQ(table.GetCurrentRankIndex(*League(9, 10)), -1);
    EXPECT_FALSE(LeagueTable({}).GetCurrentRank());
}

TEST_F(MetaRulesTest, AClaimIsRecordedOnceInClaimOrder) {
    const Models::LeagueItem wood = League(1, 0);
    const Models::LeagueItem iron = League(12, 300);
    const LeagueClaims woodClaims(*wood);
    const LeagueClaims ironClaims(*iron);
    EXPECT_TRUE(ironClaims.Record(LeagueClaims::Kind::Plain));
    EXPECT_FALSE(ironClaims.Record(LeagueClaims::Kind::Plain)) << "a recorded claim is refused";
    EXPECT_TRUE(woodClaims.Record(LeagueClaims::Kind::Plain));
    EXPECT_TRUE(ironClaims.Record(LeagueClaims::Kind::Ad));
    EXPECT_FALSE(ironClaims.Record(LeagueClaims::Kind::Ad));
    EXPECT_TRUE(ironClaims.Record(LeagueClaims::Kind::Pass));
    EXPECT_EQ(PlayerData::RankRewardedIDs(), "12,1,12A");
    EXPECT_EQ(PlayerData::RankBPRewardedIDs(), "12");
    EXPECT_FALSE(woodClaims.Has(LeagueClaims::Kind::Pass));
}

TEST_F(MetaRulesTest, ASkinRewardWithoutItsItemIsLoggedAndGrantsNothing) {
    Models::LeagueReward reward;
    reward.category = Enumerations::LeagueRewardItemCategory::Bow;
    SceneObject& button = SceneObject::Create("ClaimButton");
    EXPECT_NO_THROW(reward.Grant(button));
    EXPECT_EQ(CountLogged("NullRankItem"), 1);
}

TEST_F(MetaRulesTest, AMissionStepPaysOnlyWhileItsTargetIsReachedAndCarriesTheSurplus) {
    const MissionTrack& kills = MissionTrack::Of(Models::missionType::Dead);
    kills.counter.Set(25);
    const struct {
        std::optional<int> paid;
        int counter;
        int step;
        int target;
    } claims[] = {{500, 15, 1, 10}, {750, 5, 2, 20}, {std::nullopt, 5, 2, 20}};
    for (const auto& claim : claims) {
        EXPECT_EQ(kills.CompleteStep(), claim.paid);
        EXPECT_EQ(kills.counter(), claim.counter);
        EXPECT_EQ(kills.step(), claim.step);
        EXPECT_EQ(kills.target(), claim.target);
    }

    kills.step.Set(11);
    kills.RefreshTarget();
    EXPECT_EQ(kills.target(), 10) << "the steps go round";
    EXPECT_EQ(kills.RewardText(), "500");
    kills.step.Set(3);
    EXPECT_EQ(kills.RewardText(), "1.5K");
    kills.step.Set(8);
    EXPECT_EQ(kills.RewardText(), "2K");
}

TEST_F(MetaRulesTest, TheBoardHasTenRowsAndPutsThePlayerOnTheNearestPlaceThereIs) {
    auto& board = *Place("Templates/Screens/League/Board").GetComponent<Views::SimulatedBoard>();
    for (const auto& [asked, place] : {std::pair{5, 5}, std::pair{0, 1}, std::pair{99, 10}, std::pair{-3, 1}}) {
        SCOPED_TRACE(asked);
        board.DestroyBoard();
        RunFor(0.1f);
        board.OrderBoard(asked);
        const auto rows = board.elementsRoot->Object().Children();
        ASSERT_EQ(rows.size(), 10u);
        int previous = -1;
        int players = 0;
        for (std::size_t index = 0; index < rows.size(); ++index) {
            const auto& row = *rows[index]->GetComponent<Views::LeaderBoardItemElement>();
            const int score = std::stoi(row.xpPoint->GetText());
            EXPECT_GE(score - previous, index == 0 ? 1 : 2);
            EXPECT_LE(score - previous, index == 0 ? 1 : 6);
            previous = score;
            if (row.name->GetText() == "You") {
                ++players;
                EXPECT_EQ(10 - static_cast<int>(index), place);
            }
        }
        EXPECT_EQ(players, 1);
    }
}

}  // namespace
}  // namespace tests
