/*
 * Follows a level from wave to wave: which deaths count, when the avatar walks on, and what a
 * cleared wave or the level's end sets off. Each test lists its waves as JSON for Play, brings
 * about deaths with Kill, Dead or zero hit points, and then reads the enemy counter, the avatar's
 * position and the reported results. The covers lie at z 10, 20 and 30, so the avatar's z tells
 * which wave he has reached. The counter covers the whole level, while enemyList holds the current
 * wave alone.
 */
#include "engine/animation/Animator.h"
#include "engine/path/PathMover.h"
#include "game/combat/avatar/AnimationController.h"
#include "game/combat/receivers/Hit_Ally.h"
#include "game/enemies/waves/EnemySpawner.h"
#include "game/flow/GameManager.h"
#include "game/flow/hud/TargetUIManager.h"
#include "game/flow/progress/PlayerData.h"
#include "game/ui/victory/VictoryViewModel.h"
#include "tests/game/enemies/BattleTest.h"

namespace tests {
namespace {

using namespace game;
using testing::ElementsAre;
using WavesTest = BattleTest;

TEST_F(WavesTest, EachClearedWaveSendsTheAvatarOnAndTheLastWinsOnce) {
    Play({WaveOf({"Rifleman", "Coward"}), WaveOf({"Rocketeer"}), WaveOf({"Armored"})});
    int bonusAtTheWin = 0;
    // The bonus is read inside the event because it must already be payable at the moment the win
    // is announced.
    Managers::LevelManager::LevelCompleted().Add(
        [&](const auto&) { bonusAtTheWin = TargetUIManager::Instance()->CalculateEarnedMoneyForWin(); });

    ASSERT_EQ(Waves().enemyList.size(), 2u);
    // One of the four enemies is dead and the first wave still has another, so the counter is 3
    // and no haptic has been sent.
    Kill(0);
    EXPECT_EQ(Waves().currentLevel_enemyCounter, 3);
    RunFor(1);
    EXPECT_THAT(CallsTo("vibrator"), testing::IsEmpty()) << "the success haptic is for a cleared wave";
    // Each pass kills the last enemy of a wave and expects the avatar at the next cover, facing a
    // wave of one.
    for (const float coverZ : {20.0f, 30.0f}) {
        Kill(0);
        RunFor(1);
        EXPECT_THAT(CallsTo("vibrator"), testing::Not(testing::IsEmpty()));
        ASSERT_TRUE(ReachesCover());
        EXPECT_THAT(Avatar().Object().Position(), IsNear(Vec3(0, 0, coverZ), 0.01));
        EXPECT_EQ(Waves().enemyList.size(), 1u);
    }
    Kill(0);
    RunFor(3);
    EXPECT_THAT(m_results, ElementsAre(true));
    EXPECT_EQ(bonusAtTheWin, 100);
    EXPECT_EQ(Models::PlayerData::ArrowDeadCount(), 3);
    // After the last wave there is no further cover, and the avatar stays where he won.
    EXPECT_NEAR(Avatar().Object().Position().z, 30, 0.01);
}

// The avatar turns to the wave's first enemy and tidies up the last cover's effects only when that enemy is still
// there; the cover view and the gun come back either way.
class FirstEnemyTest : public BattleTest, public testing::WithParamInterface<bool> {};
INSTANTIATE_TEST_SUITE_P(Waves, FirstEnemyTest, testing::Bool(),
                         [](const auto& info) { return info.param ? "Gone" : "There"; });

TEST_P(FirstEnemyTest, OnlyOneStillThereIsFacedButTheViewAndTheGunComeBackEitherWay) {
    const bool gone = GetParam();
    Play({WaveOf({"Rifleman"}), WaveOf({"Rifleman", "Rifleman"})});
    RunFor(0.5f);  // for the first cover's own tidying up
    Kill(0);
    ASSERT_EQ(Waves().enemyList.size(), 2u);
    // Gone with whatever carried him, without a death of his own.
    if (gone) engine::Destroy(Waves().enemyList.at(0));
    // The destroyed enemy still holds index 0 here, so the one left standing is at 1.
    const Ref<SceneObject> standing = Waves().enemyList.at(gone ? 1 : 0);
    const Ref<SceneObject> effect = Build("{}");
    // Replacing the list with one known object makes the tidying visible twice: the list is
    // emptied and the object is switched off. With the first enemy gone, neither happens.
    Managers::GameManager::Instance()->fxs = {effect};

    bool faced = false;
    ASSERT_TRUE(RunUntil([&] {
        // Remembered from frame to frame, since he may look elsewhere by the time he is idle.
        faced = faced || Avatar().lookTarget == standing;
        return Avatar().playerState == PlayerState::Idle;
    }));
    RunFor(1.5f);
    EXPECT_EQ(faced, !gone);
    EXPECT_EQ(Managers::GameManager::Instance()->fxs.empty(), !gone);
    EXPECT_EQ(effect->IsActive(), gone);
    // Without the cover view the aim cannot open, and the wave, which wakes when that view is reached, holds its fire.
    EXPECT_EQ(Director().currentGameState, GameState::PlayerCover);
    EXPECT_TRUE(Avatar().isGunControl);
    // No alert is sent, so the soldier fires only because the wave woke by itself.
    RunFor(3);
    EXPECT_EQ(standing->GetComponent<EnemyAdvancedContoller>()->_enemyState, EnemyStates::OnFire);
    EXPECT_NEAR(Avatar().Object().Position().z, 20, 0.01);
}

TEST_F(WavesTest, ALevelsEndStopsTheAvatarAndNoSoldier) {
    Play({WaveOf({"Rifleman", "Rifleman"})});
    // Gives the avatar a trigger other than "Stop" first, so that finding "Stop" later proves the
    // level's end set it.
    Avatar().fpsAnimation();
    ASSERT_NE(Avatar()._animationController->triggerState, "Stop");

    Managers::LevelManager::Instance()->CurrentLevel->LevelCompleteState(false);
    EXPECT_EQ(Avatar()._animationController->triggerState, "Stop");
    for (int soldier = 0; soldier < 2; ++soldier) EXPECT_NE(Soldier(soldier).animController->triggerState, "Stop");
}

TEST_F(WavesTest, AStrayDeathBetweenTwoWavesEndsNeither) {
    Play({WaveOf({"Rifleman"}), WaveOf({"Rifleman"})});
    auto& crate = *Build(R"({"components": {"DamageManager": {}}})").GetComponent<DamageManager>();
    // The soldier's death clears the first wave and leaves 1 of 2 on the counter. The crate
    // belongs to no wave, so its death must neither lower that to 0 nor win the level.
    Keeper(0).Dead(0);
    crate.Dead(0);
    RunFrames(3);
    EXPECT_EQ(Waves().currentLevel_enemyCounter, 1);
    EXPECT_TRUE(m_results.empty());
}

TEST_F(WavesTest, ADeathWithoutABodyOrASoldierIsCountedOnceAndEndsItsWave) {
    // This enemy is a bare DamageManager, with no ragdoll and no soldier controller, so his death
    // must get by without either.
    Play({R"("children": [{"components": {"EnemySpawner": {"EnemyTemplate": {"components": {"DamageManager": {}}}}}}])",
          WaveOf({"Rifleman"})});
    const auto& kills = UIModule::Get<ViewModels::VictoryViewModel>()->Model().TotalKill;
    // The hit points stay at zero for ten frames, yet the kill may be counted on one of them only.
    Keeper(0).hp = 0;
    RunFrames(10);
    EXPECT_EQ(kills.Value(), 1);
    EXPECT_EQ(Waves().currentLevel_enemyCounter, 1);
    EXPECT_TRUE(m_results.empty());
}

TEST_F(WavesTest, AHostageIsFrightenedThenFreedAndKeepsTheAvatarInCover) {
    Play({R"("template": "Templates/Spawners/HostageWave", )" + WaveOf({"Rifleman"}), WaveOf({"Rifleman"})});
    // Fetched before the kill, because the open spawner belongs to the current wave and clearing
    // it moves on to the next.
    const Ref<engine::Animator> hostage = Waves().OpenSpawner()->allyHuman->anim;
    DamageManager::EnemysEvent(0);
    RunFor(0.5f);
    EXPECT_EQ(hostage->CurrentState().name, "AllyTerrified");

    Kill(0);
    // The release begins within the kill itself, before another frame is run.
    EXPECT_EQ(hostage->CurrentState().name, "TerrifiedRelease");
    RunFor(4);
    EXPECT_TRUE(hostage->Object().IsActive());
    EXPECT_EQ(Waves().enemyList.size(), 1u);
    // The second wave is already listed, but the avatar is still at the first cover, where other
    // tests have him walk to z 20.
    EXPECT_NEAR(Avatar().Object().Position().z, 10, 0.01);
}

TEST_F(WavesTest, ASoldierHoldsAtHisWaypointsAndStaysAtAPost) {
    Play({R"("template": "Templates/Spawners/Rifleman", "components": {"EnemySpawner": {"pathMoveMode": "Loop"}},
        "children": [{"template": "Templates/Routes/Route", "children": [
            {"template": "Templates/Routes/Hold", "components": {"Cover": {"PauseTime": 6, "Speed": 2}}},
            {"position": [2, 0, 0]},
            {"template": "Templates/Routes/Post", "position": [4, 0, 0]}]}])"});
    const auto x = [] { return Soldier(0).Object().LocalPosition().x; };
    EXPECT_NEAR(x(), 0, 1e-3);

    // Eight seconds outlast the six-second pause, so it is the BulletFollow1 state that keeps him
    // at the first waypoint. Back in PlayerCover he leaves at once.
    Director().SetGameState(GameState::BulletFollow1);
    ASSERT_TRUE(RunUntil([] { return Time::Now() > 8; }));
    EXPECT_NEAR(x(), 0, 1e-3);

    Director().SetGameState(GameState::PlayerCover);
    RunFor(1.1f);
    EXPECT_NEAR(x(), 2, 0.2);
    // At speed 2 five seconds would carry him 10 units, far past the last waypoint at 4. He stops
    // there although the path is set to loop, because it is a post.
    RunFor(5);
    EXPECT_NEAR(x(), 4, 1e-3);
}

TEST_F(WavesTest, AReloadedLevelIsWalkedFromItsOwnCovers) {
    Play({WaveOf({"Rifleman"}), WaveOf({"Rifleman"})});
    // The kill sends the avatar towards the second cover, so the reload comes while he is under
    // way.
    Kill(0);
    Director().SetGameState(GameState::PlayerTPS);
    Managers::LevelManager::Instance()->LoadLevel();
    ASSERT_TRUE(ReachesCover());
    RunFor(2);
    // He must end at the first cover, not the second, with both enemies to be counted again and
    // three path events, not those of the old level on top.
    EXPECT_NEAR(Avatar().Object().Position().z, 10, 0.01);
    EXPECT_EQ(Waves().currentLevel_enemyCounter, 2);
    EXPECT_EQ(Avatar().playerPath->events.size(), 3u);
}

}  // namespace
}  // namespace tests
