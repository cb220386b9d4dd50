/*
 * Plays small waves and checks what soldiers, tanks and the avatar do when they are hit, alerted
 * or killed. Damage goes in through a DamageManager, alerts through EnemysEvent or a hit reaction,
 * and the tests then run frames and read enemy states, tagged shells, muzzle flashes and level
 * results. Soldiers are addressed by their index among those still listed, so after a kill the
 * next one moves up to the freed index. A test that needs the dead one afterwards takes a
 * reference before the kill.
 */
#include "engine/animation/rig/RagdollBlender.h"
#include "engine/audio/AudioSource.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/widgets/Slider.h"
#include "game/combat/projectile/AsBullet.h"
#include "game/combat/weapons/GunHandle.h"
#include "game/combat/weapons/SniperGun.h"
#include "game/enemies/tanks/TankController.h"
#include "game/flow/utilities/WaitUtils.h"
#include "game/ui/topbar/TopBarViewModel.h"
#include "tests/game/enemies/BattleTest.h"

namespace tests {
namespace {

using namespace game;
using testing::ElementsAre;

class SoldiersTest : public BattleTest {
protected:
    static bool IsFiring(int index) { return Soldier(index)._enemyState == EnemyStates::OnFire; }
    static bool ShowsDamage() { return ViewModels::TopBar().Model().DamageEffect.Value(); }

    // Polls once a frame, in real time, for a particle system under the soldier and counts the
    // frames on which one newly appears.
    int CountFlashes(int index, float seconds) {
        int flashes = 0;
        bool lit = false;
        for (const float end = Time::Real() + seconds; Time::Real() < end; RunFrames(1)) {
            // The exchange stores this frame's state and hands back the last one, so a flash that
            // lasts several frames counts once: unlit, lit, lit, unlit, lit gives 2. A flash
            // already showing at the start counts too.
            const bool wasLit = std::exchange(lit, !!Soldier(index).GetComponentInChildren<engine::ParticleSystem>());
            if (lit && !wasLit) ++flashes;
        }
        return flashes;
    }
};

TEST_F(SoldiersTest, TheTwoFormsOfDamageDifferOnlyAfterTheHitPointsAreGone) {
    Play({WaveOf({"Rifleman", "Rifleman"})});
    DamageManager& keeper = Keeper(0);
    // The points run 100, 60, 0, -60 over these three calls. The result turns true once they are
    // used up, and the distance stays that of the second call, which used them up. The death
    // itself waits for a later frame.
    EXPECT_FALSE(keeper.ApplyDamage(40, {}, {}, 1));
    EXPECT_TRUE(keeper.ApplyDamage(60, {}, {}, 2));
    EXPECT_TRUE(keeper.ApplyDamage(60, {}, {}, 3));
    EXPECT_EQ(keeper.distancedamage, 2);
    EXPECT_FALSE(keeper.m_isDead);

    RunFrames(2);
    // Once he is dead the short form reports false and the long one true, yet neither takes
    // points: hp is still -60 from the third call.
    EXPECT_FALSE(keeper.ApplyDamage(60, {}, {}, 4));
    EXPECT_TRUE(keeper.ApplyDamage(60, {}, {}, 5, 0, {}));
    EXPECT_EQ(keeper.hp, -60);
    RunFrames(2);
    EXPECT_EQ(Waves().enemyList.size(), 1u);
}

TEST_F(SoldiersTest, ATargetAndThePlayerNeverDie) {
    Play({WaveOf({"Rifleman"})});
    const SceneObject& target = Build(R"({"tag": "Target", "components": {"DamageManager": {"hp": 0}}})");
    const SceneObject& player = Build(R"({"components": {"DamageManager": {"hp": 0, "IsPlayer": true}}})");
    RunFrames(3);
    EXPECT_FALSE(target.GetComponent<DamageManager>()->m_isDead);
    EXPECT_FALSE(player.GetComponent<DamageManager>()->m_isDead);
}

TEST_F(SoldiersTest, ABlastThrowsTheRagdollAFewMetresAndItComesToRestOutOfTheWayOfShots) {
    Play({WaveOf({"Rifleman", "Rifleman"})});
    // Hips and bar are taken before the kill, because Keeper(0) is the second soldier afterwards.
    const SceneObject& hips = *Keeper(0).Object().FindDescendant("Hips");
    const Ref<engine::Slider> bar = Keeper(0).healthBar;
    Kill(0);
    float highest = 0;
    // The peak has to be sampled on every frame, since the body is back near the ground by the end
    // of the 250.
    for (int frame = 0; frame < 250; ++frame, RunFrames(1)) highest = std::max(highest, hips.Position().y);
    EXPECT_THAT(highest, testing::AllOf(testing::Gt(2), testing::Lt(8)));
    EXPECT_NEAR(hips.Position().y, 0.2, 0.3);
    EXPECT_EQ(hips.Layer(), engine::kIgnoreRaycastLayer);
    EXPECT_FALSE(bar->Object().IsActive());
}

TEST_F(SoldiersTest, ADeadBodyTemplateReplacesHimAndTheDeathCountsWithoutAHitObject) {
    Play({WaveOf({"Rifleman"})});
    // The template is kinematic, so the check below that its body is not proves that the
    // replacement lets it fall.
    WriteAsset("Templates/Wreck.json", R"({"components": {"Rigidbody": {"isKinematic": true}, "BoxCollider": {}}})");
    Keeper(0).deadbody = {Template::Load("Templates/Wreck")};
    const Ref<SceneObject> soldier = Keeper(0).Object();
    Kill(0);
    RunFor(0.3f);
    EXPECT_FALSE(soldier);
    EXPECT_FALSE(engine::FindByName("Wreck")->GetComponent<engine::Rigidbody>()->IsKinematic());
    // He was the sole enemy, so his death, with no hit object involved, wins the level.
    EXPECT_THAT(m_results, ElementsAre(true));
}

TEST_F(SoldiersTest, WokenSoldiersFaceTheAvatarAndFireExceptForTheCoward) {
    Play({WaveOf({"Rifleman", "Coward"})});
    // Turned away first, so that the small angle to the avatar checked below must come from being
    // woken.
    Soldier(0).Object().SetRotation(engine::kIdentity);
    EXPECT_EQ(CountFlashes(0, 2), 0);

    DamageManager::EnemysEvent(1);
    // One flash in the first 2.5 seconds does no visible damage; three more in the next 3 seconds
    // do. The Coward was woken by the same event and never flashes.
    EXPECT_EQ(CountFlashes(0, 2.5f), 1);
    EXPECT_FALSE(ShowsDamage());
    EXPECT_EQ(CountFlashes(0, 3), 3);
    EXPECT_TRUE(ShowsDamage());
    EXPECT_EQ(CountFlashes(1, 3), 0);
    const Vec3 toAvatar = Avatar().Object().Position() - Soldier(0).Object().Position();
    EXPECT_LT(engine::Angle(Soldier(0).Object().Forward(), toAvatar), 1);

    // A halted soldier stays halted: a new alert must not start him firing again.
    Soldier(0).Halt();
    RunFor(0.5f);
    DamageManager::EnemysEvent(0);
    EXPECT_EQ(CountFlashes(0, 3), 0);
}

TEST_F(SoldiersTest, LaterWavesWakeByThemselvesAndAHundredSecondsOfFireLose) {
    Play({WaveOf({"Rifleman"}), WaveOf({"Rifleman", "Rocketeer"})});
    Kill(0);
    ASSERT_TRUE(ReachesCover());
    // No alert is sent in this test, so the second wave has woken by itself. The loss falls
    // between 99 and 104 seconds after the avatar reaches cover, and is reported once.
    RunFor(99);
    EXPECT_TRUE(IsFiring(0));
    EXPECT_EQ(Director().currentGameState, GameState::PlayerCover);
    RunFor(5);
    EXPECT_EQ(Director().currentGameState, GameState::PlayerDie);
    EXPECT_THAT(m_results, ElementsAre(false));
    EXPECT_FALSE(ShowsDamage());
}

TEST_F(SoldiersTest, TheAvatarDiesOnceAndADeathCutShortByTheLevelsEndStaysInIt) {
    Play({WaveOf({"Rifleman", "Rifleman"})});
    // Two deaths in a row, from different shooters, must give a single loss.
    for (int shooter = 0; shooter < 2; ++shooter) Avatar().PlayerDying(2, Soldier(shooter).Object());
    RunFor(3);
    EXPECT_THAT(m_results, ElementsAre(false));
    EXPECT_EQ(Director().currentGameState, GameState::PlayerDie);

    m_results.clear();
    Managers::LevelManager::Instance()->LoadLevel();
    ASSERT_TRUE(ReachesCover());
    Avatar().PlayerDying(2, Soldier(0).Object());
    // Half a second is too short for the death to end the level. The three seconds run after the
    // reload were enough for the first death to report its loss, so an empty result shows that
    // this one was dropped.
    RunFor(0.5f);
    Managers::LevelManager::Instance()->LoadLevel();
    ASSERT_TRUE(ReachesCover());
    RunFor(3);
    EXPECT_TRUE(m_results.empty()) << "the reloaded level is not lost by the last one's death";
    EXPECT_TRUE(Avatar().isGunControl);
}

TEST_F(SoldiersTest, ARefusedPullOfTheRifleStillSoundsAndWakesTheWave) {
    Play({WaveOf({"Rifleman"})});
    auto& rifle = dynamic_cast<SniperGun&>(*GunHandle::Instance()->WeaponDatas.at(WeaponType::Sniper));
    rifle.Clip = 0;
    RunFor(2);
    ASSERT_FALSE(IsFiring(0));

    // With an empty clip the shot is refused: no bullet appears and the clip stays at 0 instead of
    // going negative. The sound and the alert come all the same, and the soldier who was idle for
    // two seconds fires within 1.5.
    EXPECT_FALSE(rifle.Shoot({}));
    EXPECT_TRUE(rifle.ShootSound->IsPlaying());
    EXPECT_EQ(rifle.Clip, 0);
    EXPECT_FALSE(engine::FindOfType<AsBullet>());
    RunFor(1.5f);
    EXPECT_TRUE(IsFiring(0));
}

TEST_F(SoldiersTest, AWakeUpPassesTheDeadAndWakesThoseAfterThem) {
    Play({WaveOf({"Rifleman", "Rifleman", "Rifleman"})});
    // The alert goes out before the first of three dies. The two survivors, now at 0 and 1, must
    // both wake, so the dead one may not stop the pass over the wave.
    DamageManager::EnemysEvent(1);
    Kill(0);
    RunFor(1.5f);
    EXPECT_TRUE(IsFiring(0));
    EXPECT_TRUE(IsFiring(1));
}

TEST_F(SoldiersTest, RemovingAKeeperCancelsTheAlertsButNoOtherDelay) {
    Play({WaveOf({"Armored", "Rifleman"})});
    SceneObject& crate = Build(R"({"components": {"DamageManager": {}}})");
    auto& tank = *Build(R"({"position": [30, 0, 10], "components": {
        "TankController": {"FirePoint": ".", "Templates": [{"tag": "Shell"}]}}})")
                      .GetComponent<TankController>();
    bool otherDelayRan = false;
    WaitUtils::WaitAndDo(false, 1, [&] { otherDelayRan = true; });
    // Three kinds of alert are under way here: the wave's, the tank's and the one from knocking
    // down the armoured soldier. Destroying a crate that merely has a DamageManager ends them all,
    // while the plain one-second delay still runs.
    DamageManager::EnemysEvent(1);
    tank.TankEvent(1);
    Keeper(0).doHitReaction(*Keeper(0).Object().FindDescendant("Spine"), engine::kForward * 200.0f);
    RunFrames(2);
    engine::Destroy(crate);
    RunFor(8);
    EXPECT_FALSE(IsFiring(0));
    EXPECT_FALSE(IsFiring(1));
    EXPECT_TRUE(engine::FindAllWithTag("Shell").empty());
    EXPECT_TRUE(otherDelayRan);
}

TEST_F(SoldiersTest, TheLatestRoundIsCreditedOnceWithEachSoldierWhoFallsAndEachTankDestroyed) {
    Play({WaveOf({"Rifleman", "Rifleman"})});
    auto& tank =
        *Build(R"({"position": [30, 0, 10], "components": {"TankController": {}}})").GetComponent<TankController>();
    AsBullet& rocket =
        *Build(R"({"template": "Templates/Projectiles/Rocket", "position": [0, 60, 0]})").GetComponent<AsBullet>();
    RunFrames(1);
    // Held still high above the field, the rocket hits nothing and stays the current AsBullet
    // instance, which takes the credit.
    rocket.GetComponent<engine::Rigidbody>()->SetKinematic(true);
    ASSERT_EQ(AsBullet::Instance(), Ref(rocket));

    // The count goes down by one for each death: -1 for the first soldier, -2 for the tank, -3 for
    // the second soldier. Calling Dead again on the first two changes nothing.
    const Ref<DamageManager> first = Keeper(0);
    Kill(0);
    EXPECT_EQ(AsBullet::hitcount(), -1);
    first->Dead(0);
    tank.hp = 0;
    RunFrames(2);
    tank.Dead(0);
    EXPECT_EQ(AsBullet::hitcount(), -2);
    Kill(0);
    EXPECT_EQ(AsBullet::hitcount(), -3);
}

TEST_F(SoldiersTest, KnockingDownAnArmouredSoldierAlertsTheOthersFirstAndHeGetsUp) {
    Play({WaveOf({"Armored", "Rifleman"})});
    const auto ragdoll = Keeper(0).GetComponent<engine::RagdollBlender>();
    const SceneObject& head = *Keeper(0).Object().FindDescendant("Head");
    Keeper(0).doHitReaction(*Keeper(0).Object().FindDescendant("Spine"), engine::kForward * 200.0f);
    // At 1.2 seconds he is still down with half his health while the Rifleman already fires. About
    // 4.5 seconds later he stands, with his head above 0.9, and fires too.
    RunFor(1.2f);
    EXPECT_TRUE(ragdoll->IsRagdoll());
    EXPECT_EQ(Keeper(0).healthBar->GetValue(), 0.5f);
    EXPECT_TRUE(IsFiring(1));
    EXPECT_FALSE(IsFiring(0));

    RunFor(4.5f);
    EXPECT_FALSE(ragdoll->IsRagdoll());
    EXPECT_GT(head.Position().y, 0.9);
    EXPECT_TRUE(IsFiring(0));
}

TEST_F(SoldiersTest, AWakeUpAlertsATankWhichTurnsItsBackAndFiresUntilDestroyed) {
    Play({WaveOf({"Rifleman", "Rifleman"})});
    SceneObject& turret = Build(R"({"position": [30, 0, 10], "components": {
        "TankController": {"FirePoint": ".", "Templates": [{"tag": "Shell"}]}}})");
    DamageManager::EnemysEvent(0);
    // The first shell comes more than 3.8 seconds after the alert, and two are out by 7.8. The
    // avatar's cover is at x 0 and the tank at x 30, so facing right means facing away from him.
    RunFor(3.8f);
    EXPECT_TRUE(engine::FindAllWithTag("Shell").empty());
    RunFor(4);
    EXPECT_EQ(engine::FindAllWithTag("Shell").size(), 2u);
    EXPECT_LT(engine::Angle(turret.Forward(), engine::kRight), 2);

    // The next four seconds are as long as the span that brought two shells, so an unchanged count
    // shows that the tank has stopped.
    turret.GetComponent<TankController>()->hp = 0;
    RunFor(4);
    EXPECT_EQ(engine::FindAllWithTag("Shell").size(), 2u);
}

}  // namespace
}  // namespace tests
