/*
 * Pins down the rules of the meta game with tables of cases: league places and claims, mission
 * steps, the simulated leaderboard, the luck wheel, the unlock chain and the daily gift. Most
 * tests set stored player data first, then run one model or manager and read back both its answer
 * and what it stored. The data outlives a loop round, so cases either set everything they depend
 * on or build on the round before, as the mission and wheel cases do.
 */
#include "engine/ui/Ui.h"
#include "game/flow/GameManager.h"
#include "game/flow/progress/MissionManager.h"
#include "game/flow/progress/PlayerData.h"
#include "game/flow/progress/RocketLuckManager.h"
#include "game/flow/progress/Saved.h"
#include "game/ui/dailyreward/DailyRewardModel.h"
#include "game/ui/league/LeaderBoardItemElement.h"
#include "game/ui/league/LeagueClaims.h"
#include "game/ui/league/LeagueTable.h"
#include "game/ui/league/SimulatedBoard.h"
#include "game/ui/missions/MissionTrack.h"
#include "game/ui/rocketluck/RocketLuckModel.h"
#include "game/ui/rocketluck/RocketLuckView.h"
#include "game/ui/shop/ShopModel.h"
#include "tests/game/flow/FlowTest.h"

#include <set>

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
    // Each league's threshold is added to those before it: 100, then 100 + 200 = 300, then 300 +
    // 300 = 600. Below 100 points the player already stands in the first league. The last column
    // is the span asked for at the next league's index; it is 200 for the second league and 0 for
    // the last, and the last league is its own next one.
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
    // A league that is not in the table gives -1, and an empty table gives no current league.
    EXPECT_EQ(table.GetCurrentRankIndex(*League(9, 10)), -1);
    EXPECT_FALSE(LeagueTable({}).GetCurrentRank());
}

TEST_F(MetaRulesTest, AClaimIsRecordedOnceInClaimOrder) {
    // Ranks 1 and 12 are chosen because one is contained in the other: after "12" is stored, a
    // claim for 1 must still be accepted, which takes a comparison of whole entries.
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
    // Plain and ad claims share one list in the order they were made, the ad claim marked with an
    // A. Pass claims have a list of their own, so the same rank may appear there again.
    EXPECT_EQ(PlayerData::RankRewardedIDs(), "12,1,12A");
    EXPECT_EQ(PlayerData::RankBPRewardedIDs(), "12");
    EXPECT_FALSE(woodClaims.Has(LeagueClaims::Kind::Pass));
}

TEST_F(MetaRulesTest, ASkinRewardWithoutItsItemIsLoggedAndGrantsNothing) {
    Models::LeagueReward reward;
    reward.category = Enumerations::LeagueRewardItemCategory::Bow;
    SceneObject& button = SceneObject::Create("ClaimButton");
    // The reward has a category but no item behind it; Grant has to log that and return without
    // throwing.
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
    // Each claim builds on the last. From 25 the first two targets of 10 leave 15 and then 5; the
    // next target is 20, so the third claim pays nothing and changes neither counter nor step.
    for (const auto& claim : claims) {
        EXPECT_EQ(kills.CompleteStep(), claim.paid);
        EXPECT_EQ(kills.counter(), claim.counter);
        EXPECT_EQ(kills.step(), claim.step);
        EXPECT_EQ(kills.target(), claim.target);
    }

    kills.step.Set(11);
    // The target is stored apart from the step, so setting the step alone would leave it at 20.
    // The reward text is worked out from the step when asked for and needs no refresh.
    kills.RefreshTarget();
    EXPECT_EQ(kills.target(), 10) << "the steps go round";
    EXPECT_EQ(kills.RewardText(), "500");
    kills.step.Set(3);
    // Thousands are shortened to K with one decimal, which is dropped when it is 0, as in "2K"
    // below.
    EXPECT_EQ(kills.RewardText(), "1.5K");
    kills.step.Set(8);
    EXPECT_EQ(kills.RewardText(), "2K");
}

TEST_F(MetaRulesTest, TheBoardHasTenRowsAndPutsThePlayerWithItsScoreOnTheNearestPlaceThereIs) {
    auto& board = *Place("Templates/Screens/League/Board").GetComponent<Views::SimulatedBoard>();
    // The place asked for is brought into 1 to 10. A score of 0 overrides it: rivals below would
    // need at least 2 points less each, so the player can only come last.
    for (const auto& [asked, place, score] : {std::tuple{5, 5, 500}, std::tuple{0, 1, 500}, std::tuple{99, 10, 500},
                                              std::tuple{-3, 1, 500}, std::tuple{1, 10, 0}}) {
        SCOPED_TRACE(testing::Message() << asked << " " << score);
        board.DestroyBoard();
        // Gives the removed rows time to leave the root, so that only the ten new ones are
        // counted.
        RunFor(0.1f);
        board.OrderBoard(asked, score, 3);
        const auto rows = board.elementsRoot->Object().Children();
        ASSERT_EQ(rows.size(), 10u);
        // Rows run from the lowest score to the highest. The first has no neighbour to compare
        // with, so this start value is never used.
        int previous = -1;
        std::set<std::string> names;
        for (std::size_t index = 0; index < rows.size(); ++index) {
            const auto& row = *rows[index]->GetComponent<Views::LeaderBoardItemElement>();
            const int shown = std::stoi(row.xpPoint->GetText());
            if (index > 0) {
                EXPECT_GE(shown - previous, 2);
                EXPECT_LE(shown - previous, 6);
            }
            previous = shown;
            names.insert(row.name->GetText());
            if (row.name->GetText() == "You") {
                // Place 10 is row 0 and place 1 is row 9, so place 5 is found at row 5.
                EXPECT_EQ(10 - static_cast<int>(index), place);
                EXPECT_EQ(shown, score);
            }
        }
        EXPECT_EQ(names.size(), 10u) << "the player and nine rivals of different names";
        EXPECT_TRUE(names.contains("You"));
    }
}

TEST_F(MetaRulesTest, TheWheelsPrizesGrowEveryTenLevelsAndItSpinsByItselfOncePerTenthLevel) {
    using Prizes = std::array<int, Models::RocketLuckModel::kSlotCount>;
    // The multiplier starts at 0.8 and gains about 0.2 for every ten full levels, so 9 pays as 0
    // does and 130 gives 0.8 + 13 * 0.2 = 3.4. Prizes are whole numbers: the base of 50 becomes 40
    // at 0.8 and 170 at 3.4, and the tiny excess in the multiplier must not show in them.
    const struct {
        int level;
        float multiplier;
        Prizes prizes;
    } levels[] = {
        {0, 0.8f, {40, 120, 400, 200, 800, 240, 120, 320}},
        {9, 0.8f, {40, 120, 400, 200, 800, 240, 120, 320}},
        {10, 1.00000203f, {50, 150, 500, 250, 1000, 300, 150, 400}},
        {20, 1.20000398f, {60, 180, 600, 300, 1200, 360, 180, 480}},
        {100, 2.80001998f, {140, 420, 1400, 700, 2800, 840, 420, 1120}},
        {130, 3.40002608f, {170, 510, 1700, 850, 3400, 1020, 510, 1360}},
    };
    game::RocketLuckManager& luck = *game::RocketLuckManager::Instance();
    for (const auto& each : levels) {
        SCOPED_TRACE(each.level);
        Managers::GameManager::SetLastCompletedLevel(each.level);
        luck.OpenRocketLuck();
        // To the last bit, as the prizes have always been worked out: doubled steps divided, then the first added.
        EXPECT_EQ(luck.LuckMultiplier, each.multiplier);
        Models::RocketLuckModel wheel;
        wheel.GenerateRewards(luck.LuckMultiplier);
        EXPECT_EQ(wheel.rewardCounts, each.prizes);
    }

    // Holds the level of the last free spin under the key the manager uses. With 10 stored and
    // level 20 reached, a spin is due, and the check moves the stored level to 20.
    const Models::Saved<int> lastSpin{"SnipersLuck"};
    lastSpin.Set(10);
    Managers::GameManager::SetLastCompletedLevel(20);
    luck.CheckOpen();
    EXPECT_FLOAT_EQ(luck.LuckMultiplier, 1.200004f);
    EXPECT_EQ(lastSpin(), 20);
    // Level 20 has had its spin, 25 and 1 are no tenth levels, and 0 is excluded although ten
    // divides it.
    for (const int level : {20, 25, 1, 0}) {
        SCOPED_TRACE(level);
        // Set to a value that opening the wheel never produces, so any spin would be noticed.
        luck.LuckMultiplier = 0;
        Managers::GameManager::SetLastCompletedLevel(level);
        luck.CheckOpen();
        EXPECT_EQ(luck.LuckMultiplier, 0) << "no free spin";
        EXPECT_EQ(lastSpin(), 20);
    }
}

TEST_F(MetaRulesTest, TheWheelFitsANarrowScreenOnceAndKeepsItsSizeAtEveryOpening) {
    SceneObject& screen = Place("Templates/Screens/LuckWheel");
    auto& wheel = *screen.GetComponent<Views::RocketLuckView>();
    engine::RectTransform& content = engine::RectTransform::Of(*wheel.contentRoot);
    content.SetAnchors({});
    content.SetSizeDelta({800, 1920});
    // Both sizes are read before the first call, because SetResponsive changes the panel and the
    // expected values refer to its original size.
    const float height = wheel.panel->SizeDelta().y;
    const float width = wheel.panel->Size().x;
    for (int opening = 0; opening < 3; ++opening) {
        SCOPED_TRACE(opening);
        wheel.SetResponsive();
        // The panel is scaled to the content's width of 800, and its height is enlarged by the
        // inverse so that the visible height stays the same. A panel 1000 wide gets scale 0.8 and
        // 1.25 times its height. Working from the already changed size would enlarge it again at
        // each opening.
        EXPECT_FLOAT_EQ(wheel.panel->Object().LocalScale().x, 800 / width);
        EXPECT_FLOAT_EQ(wheel.panel->SizeDelta().y, height * width / 800);
    }
}

TEST_F(MetaRulesTest, TheWheelSlowsDownOnceItsFastPhaseIsOverAndALongerOneRunsFurther) {
    // Counts the steps of a run that slows down after the given number of fast ones. A result of 0
    // or less from ChangeStep marks the end of the run, and without it the loop would not stop.
    const auto stepsWithFastSteps = [](int fast) {
        Models::RocketLuckModel wheel;
        wheel.StartRun();
        int steps = 0;
        while (wheel.ChangeStep() > 0) {
            if (++steps == fast) wheel.SlowDown();
        }
        return steps;
    };
    Models::RocketLuckModel wheel;
    wheel.StartRun();
    // The values are waits between steps, so larger means slower. In the fast phase they grow by a
    // constant 0.003. After SlowDown the growth itself increases, but only from the second call
    // on: 0.056 is still 0.003 more, 0.0595 is 0.0035 more.
    EXPECT_FLOAT_EQ(wheel.ChangeStep(), 0.05f);
    EXPECT_FLOAT_EQ(wheel.ChangeStep(), 0.053f);
    wheel.SlowDown();
    EXPECT_FLOAT_EQ(wheel.ChangeStep(), 0.056f);
    EXPECT_FLOAT_EQ(wheel.ChangeStep(), 0.0595f);
    EXPECT_LT(stepsWithFastSteps(6), stepsWithFastSteps(18));
}

TEST_F(MetaRulesTest, AKeptMissionStepsOnWithoutCarryingTheSurplusAndNeverLeavesItsLastStep) {
    SceneObject& object = SceneObject::Create("Missions");
    auto& keeper = object.AddComponent<game::MissionManager>();
    // A reference into the manager's own table, so the changes made here steer AddProgress, and
    // Load has to fill this same entry for the last check to see it.
    game::Mission& mission = keeper.missions[game::HitObjectType::Glass];
    mission.targets = {3, 5, 8};
    mission.currentAmount = 2;
    const struct {
        int added;
        int step;
        int amount;
    } adds[] = {{4, 1, 0}, {8, 2, 0}, {100, 2, 100}};
    for (const auto& add : adds) {
        keeper.AddProgress(game::HitObjectType::Glass, add.added);
        EXPECT_EQ(mission.currentStep, add.step);
        EXPECT_EQ(mission.currentAmount, add.amount);
    }
    EXPECT_EQ(Models::Saved<int>{"Glass_currentStep"}(), 2);
    EXPECT_EQ(Models::Saved<int>{"Glass_currentAmount"}(), 100);

    // Changes only the memory, so that the step of 2 can come back from storage alone.
    mission.currentStep = 0;
    keeper.Load();
    EXPECT_EQ(mission.currentStep, 2) << "the saved step comes back";
}

TEST_F(MetaRulesTest, AnUnlockedLinkOffersTheOneAfterItsNamesakeForOneVideoMore) {
    /// A letter for each link, unlocked, offered or locked, then the videos that each asks for.
    const auto states = [](const game::ShopManager::Chain& links) {
        std::string shown;
        for (const auto& link : links) shown += link.isUnlocked ? 'u' : link.isUnlockable ? 'o' : '-';
        for (const auto& link : links) shown += std::to_string(link.unlockAdCount);
        return shown;
    };
    // The link after the one with the same id is offered for one video more than the unlocked item
    // asked: link0 with 2 puts 3 on link1. After the last link nothing is offered. An id that the
    // chain lacks offers the first link, so 4 becomes 5 there.
    const struct {
        const char* id;
        bool inChain;
        int videos;
        const char* after;
    } cases[] = {
        {"link0", true, 2, "uo-231"},
        {"link1", false, 1, "--o112"},
        {"link2", false, 4, "---111"},
        {"elsewhere", false, 4, "o--511"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.id);
        game::ShopManager::Chain links(3);
        for (std::size_t index = 0; index < links.size(); ++index) links[index].itemId = Format("link{0}", index);
        Models::LockShopItemwAdsModel apart{.itemId = each.id};
        // Either the chain's own first link or a separate item that at most shares an id. In the
        // second case the chain's namesake stays locked, since the mark is set on the item passed
        // in.
        Models::LockShopItemwAdsModel& unlocked = each.inChain ? links.front() : apart;
        unlocked.unlockAdCount = each.videos;
        Models::ShopModel::NextlockedItem(&unlocked, links);
        EXPECT_EQ(states(links), each.after);
        EXPECT_TRUE(unlocked.isUnlocked);
        EXPECT_FALSE(unlocked.isUnlockable);
    }
}

TEST_F(MetaRulesTest, TheDailyCycleCountsWhole24HourSpansAndStartsOverAfterAWeekOrAMissedDay) {
    // The day is the number of whole 24-hour spans since the first play, modulo 7, plus 1: 30
    // hours give day 2, 146 give day 7, and 169 make seven spans and lead back to day 1. A last
    // play 49 hours ago restarts the cycle whatever the first date says. A first play in the
    // future gives day 0, on which nothing can be taken.
    const struct {
        const char* when;
        std::optional<double> hoursSinceFirst;  // none: the cycle has not begun
        double hoursSinceLast;
        int day;
        bool taken;
    } launches[] = {
        {"the first launch", std::nullopt, 0, 1, true},
        {"later on the first day", 20, 20, 1, true},
        {"23 hours on, though the date has changed", 23, 23, 1, true},
        {"30 hours on: a new day", 30, 30, 2, false},
        {"the seventh day", 6 * 24 + 2, 2, 7, true},
        {"the eighth day starts over", 7 * 24 + 1, 1, 1, false},
        {"a day missed starts over", 72, 49, 1, false},
        {"a clock set back before the cycle", -30, -30, 0, true},
    };
    for (const auto& launch : launches) {
        SCOPED_TRACE(launch.when);
        const engine::DateTime now = engine::DateTime::Now();
        PlayerData::IsFirstDay.Set(!launch.hoursSinceFirst);
        PlayerData::FirstPlayDate.Set(PlayerData::EncodeDate(now.AddHours(-launch.hoursSinceFirst.value_or(0))));
        PlayerData::LastPlayDate.Set(PlayerData::EncodeDate(now.AddHours(-launch.hoursSinceLast)));
        // Starts as taken in every case, so a false afterwards means that the model itself opened
        // a new day.
        PlayerData::IsTodayRewardTaken.Set(true);
        // Creating the model applies the rules to the stored dates and flags, so all of these must
        // be set before this line.
        const Models::DailyRewardModel cycle;
        EXPECT_EQ(cycle.PlayedDay(), launch.day);
        EXPECT_EQ(PlayerData::IsTodayRewardTaken(), launch.taken);
        EXPECT_EQ(cycle.CanTake(), launch.day >= 1 && !launch.taken);
        EXPECT_FALSE(PlayerData::IsFirstDay());
    }

    // The gift is still marked as taken from the last case. Restarting the cycle over an
    // unreadable date must keep that mark, or a damaged date would earn a second gift.
    PlayerData::LastPlayDate.Set("not a date");
    const Models::DailyRewardModel unreadable;
    EXPECT_EQ(unreadable.PlayedDay(), 1);
    EXPECT_FALSE(unreadable.CanTake()) << "a day whose gift was taken is not given again";
    EXPECT_TRUE(PlayerData::DecodeDate(PlayerData::LastPlayDate())) << "the cycle starts again from now";
}

}  // namespace
}  // namespace tests
