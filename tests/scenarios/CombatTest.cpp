/*
 * Plays fights through the same commands a player's hand would give and checks the replies, the
 * game's objects and its logs. Most tests write a small level with PlayWaves, fire with Shoot,
 * FireAtTheSky or raw "down", "move" and "up" commands, and then wait for a screen, a camera or a
 * state. Preferences and other options are set before the level or game is started. Rounds are
 * counted against a full load of eight rockets and ten rifle rounds. A level can be played again
 * within a test, either by PlayWaves or by "advance" after a defeat.
 */
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Rigidbody.h"
#include "game/combat/avatar/AnimationController.h"
#include "game/combat/avatar/PlayerController.h"
#include "game/combat/projectile/AsBullet.h"
#include "game/combat/receivers/Hit_Ally.h"
#include "game/combat/weapons/GunBehaviour.h"
#include "game/combat/weapons/GunHandle.h"
#include "game/combat/weapons/SniperGun.h"
#include "game/enemies/behaviours/SceneBehaviours.h"
#include "game/enemies/cameras/CameraManager.h"
#include "game/enemies/soldiers/EnemyAdvancedContoller.h"
#include "game/enemies/waves/EnemyManager.h"
#include "game/enemies/waves/PendingAlerts.h"
#include "game/flow/GameManager.h"
#include "game/flow/levels/LevelManager.h"
#include "game/flow/tutorial/ArcherTutorialBehaviour.h"
#include "game/ui/topbar/TopBarViewModel.h"
#include "tests/support/GameTest.h"

namespace {

using testing::Contains;
using testing::Not;

class CombatTest : public tests::GameTest {
protected:
    /// One cover on open ground for each wave; `waves` holds the nodes "Wave1" and, if asked for, "Wave2".
    void PlayWaves(std::string_view waves) {
        // A plain text search, so the string "Wave2" must appear in `waves` only when there is a
        // node of that name. With it the list becomes ["Wave1", "Wave2"]; without it, ["Wave1"].
        const bool hasSecond = waves.find("Wave2") != waves.npos;
        // The same asset is written each time, so a later call in one test replaces the level of
        // the call before.
        WriteAsset("Levels/Test.json", Format(R"({{
            "template": "Levels/OpenGround",
            "components": {{"EnemyController": {{"enemyPosList": ["Wave1"{0}]}} }},
            "children": [{1}]
        }})",
                                              hasSecond ? R"(, "Wave2")" : "", waves));
        PlayLevel("Test");
    }

    // Spends one round of the selected weapon on nothing. The loops that empty a weapon repeat it
    // until Rounds falls, so they count on each call firing in the end.
    void FireAtTheSky() {
        Do("advance");
        // The launcher's aim opens on the enemy each time; the rifle's stays where it was left.
        const char* drag = State("weapon") == "Rocket" ? "move 270 400" : "move 270 650";
        // The finger rests 0.8 seconds so that the aim opens, slides up, and fires on lifting. The
        // slide is 300 pixels for the launcher and 50 for the rifle.
        for (const char* command : {"down 270 700", "wait 0.8", drag, "wait 0.3", "up", "wait 0.2"}) Do(command);
    }

    // Waits for the defeat screen and checks the reason shown on it. It also expects level 4, so
    // it suits only tests played at that level, and it checks that a defeat does not move the
    // player on.
    void ExpectDefeat(const std::string& text, float seconds = 30) {
        Do(Format("until screens=Defeat {0}", seconds));
        // The texts are read a second after the screen is first listed, to give them time to
        // appear.
        Do("wait 1");
        EXPECT_THAT(Listed("texts"), Contains(text));
        EXPECT_EQ(State("level"), 4);
    }

    struct Point {
        int x = 0, y = 0;
    };

    /// The centre of a button that `state` lists, waiting a while for it to show.
    Point ButtonAt(std::string_view name) {
        // At most 240 looks, 0.02 seconds apart, so about 4.8 seconds in all.
        for (int frame = 0; frame < 240; ++frame) {
            const Value buttons = State("buttons");
            for (const Value& each : buttons.AsList()) {
                if (each["name"].ToString() == name) return {each["x"].AsInt(), each["y"].AsInt()};
            }
            Do("wait 0.02");
        }
        // A function that returns a value cannot use the ASSERT macros, so the failure is recorded
        // and the caller goes on with the point 0, 0.
        ADD_FAILURE() << name << " never showed";
        return {};
    }

    static constexpr std::string_view kLoneRifleman =
        R"({"name": "Wave1", "template": "Templates/Spawners/Rifleman", "position": [0, 0, 45]})";
    static constexpr std::string_view kLoneArmoured =
        R"({"name": "Wave1", "template": "Templates/Spawners/Armored", "position": [0, 0, 45]})";
    // The two stand 20 apart, at x -10 and 10, so that a rocket at one leaves the other alive and
    // awake.
    static constexpr std::string_view kTwoFarApart = R"({"name": "Wave1", "position": [0, 0, 50], "children": [
        {"template": "Templates/Spawners/Rifleman", "position": [-10, 0, 0]},
        {"template": "Templates/Spawners/Rifleman", "position": [10, 0, 0]}]})";
};

TEST_F(CombatTest, ThreeLevelsAreWonInARowWithBothWeaponsAndTheProgressIsKept) {
    Launch();
    for (int level = 1; level <= 3; ++level) {
        Do("advance");
        ASSERT_EQ(State("level"), level);
        EXPECT_EQ(State("weapon"), "Rocket");
        Do("weapon Sniper");
        // Counted after the change of weapon and just before the shot, so that a difference can
        // only come from the shot.
        const int enemies = CountTargets("enemy");
        Shoot("enemy");
        EXPECT_NE(CountTargets("enemy"), enemies);
        ASSERT_EQ(Do("autoplay")["result"], "won");
    }
    Do("advance");
    const Value coins = State("coins");
    EXPECT_GT(coins.AsInt(), 4000);

    // A second launch within the test starts the game again on what the first one saved. Level and
    // coins are read at the start menu, before anything is played.
    Launch();
    Do("until screens=StartMenu");
    EXPECT_EQ(State("level"), 4);
    EXPECT_EQ(State("coins"), coins);
}

TEST_F(CombatTest, TheTutorialEndsWithItsFirstWaveAndNotWithItsFirstKill) {
    Launch();
    Do("advance");
    // With a single enemy the first kill would also end the wave, and the two could not be told
    // apart.
    ASSERT_GT(CountTargets("enemy"), 1);
    const Value waves = State("wavesLeft");
    Do("weapon Sniper");
    Shoot("enemy");
    ASSERT_EQ(State("wavesLeft"), waves);
    EXPECT_NE(Do("pref DidArcherTutorial")["value"], 1);

    // Ends as soon as the wave falls, and after ten shots at most, so that misses cannot keep the
    // test running for ever.
    for (int shot = 0; shot < 10 && State("wavesLeft") == waves; ++shot) Shoot("enemy");
    ASSERT_NE(State("wavesLeft"), waves);
    EXPECT_EQ(Do("pref DidArcherTutorial")["value"], 1);
}

TEST_F(CombatTest, ARetryOfTheTutorialPlaysItWithoutHints) {
    Launch();
    Do("advance");
    // The restart is made from the settings before any enemy has been hit, so the preference
    // checked below is set by the retry and not by a won wave.
    for (const char* command : {"tap TopBar/settingsButton", "wait 0.5", "tap Settings/restartButton", "wait 2"})
        Do(command);
    Do("advance");
    EXPECT_EQ(Do("pref DidArcherTutorial")["value"], 1);
    EXPECT_TRUE(Managers::GameManager::Instance()->IsTutorialCompleted) << "which holds the hints back";
    EXPECT_EQ(State("level"), 1);
}

TEST_F(CombatTest, ABlastKillsWithinItsReachAndWakesTheRest) {
    PlayWaves(kTwoFarApart);
    Shoot("enemy");
    EXPECT_EQ(CountTargets("enemy"), 1);
    EXPECT_EQ(Rounds("Rocket"), 7);
    // Nothing more is fired here: the soldier left alive must wake and bring the avatar down by
    // himself, hence 120 seconds in place of the usual 30.
    ExpectDefeat("You were shot down!", 120);

    // From the defeat screen this starts the level again, so both soldiers and all eight rockets
    // are back.
    Do("advance");
    EXPECT_EQ(CountTargets("enemy"), 2);
    EXPECT_EQ(Rounds("Rocket"), 8);
    EXPECT_EQ(Do("autoplay")["result"], "won");
}

TEST_F(CombatTest, AShotThatCannotWinLeavesTheEnemyFiring) {
    PlayWaves(kTwoFarApart);
    Shoot("enemy");
    Do("weapon Sniper");
    // The rocket has killed one of the two, and this miss must neither end the level nor keep the
    // other from firing.
    FireAtTheSky();
    ExpectDefeat("You were shot down!", 120);
}

TEST_F(CombatTest, AFingerHeldAsTheAvatarFallsChoosesNothingOnTheDefeatScreen) {
    // The press begins in the fight or as the avatar falls; it ends away from every button, on the offer, or on
    // the retry once that has shown.
    const struct {
        const char* where;
        bool pressWhileFalling;
        // Null means that the finger lifts where it went down, at 60, 900.
        const char* button;
        // Seconds between the defeat screen and the lifting of the finger. The retry button shows
        // later than the offer, so its cases wait 2.5 instead of 0.5.
        float before;
    } cases[] = {{"held from the fight, up away from the buttons", false, nullptr, 0.5f},
                 {"held from the fight, up on the continue offer", false, "Defeat/continueAdButton", 0.5f},
                 {"held from the fight, up on the retry button", false, "Defeat/retryButton", 2.5f},
                 {"pressed in the fall, up away from the buttons", true, nullptr, 0.5f},
                 {"pressed in the fall, up on the continue offer", true, "Defeat/continueAdButton", 0.5f},
                 {"pressed in the fall, up on the retry button", true, "Defeat/retryButton", 2.5f}};
    for (const auto& release : cases) {
        SCOPED_TRACE(release.where);
        PlayWaves(kTwoFarApart);
        Shoot("enemy");
        // For these cases the press waits for the falling camera; otherwise it is made straight
        // after the shot, while the fight goes on.
        if (release.pressWhileFalling) Do("until camera=PlayerDie 120");
        Do("down 60 900");
        Do("until screens=Defeat 120");
        Do(Format("wait {0}", release.before));
        if (release.button) {
            const Point button = ButtonAt(release.button);
            Do(Format("move {0} {1}", button.x, button.y));
        }
        Do("up");
        // Leaves time for a wrongly accepted press to act. A restart would show as 8 rockets,
        // since the one shot above has left 7.
        Do("wait 3");
        EXPECT_THAT(Listed("screens"), Contains("Defeat")) << "the player has not chosen yet";
        EXPECT_EQ(Rounds("Rocket"), 7) << "the level has not restarted";
    }
}

TEST_F(CombatTest, EitherWeaponOnAHostageLosesTheLevel) {
    PlayWaves(R"({"name": "Wave1", "template": "Templates/Spawners/HostageWave", "position": [0, 0, 45], "children": [
        {"template": "Templates/Spawners/Rifleman", "position": [3, 0, 0]}]})");
    // The level is set up once. The "advance" at the end of the first pass restarts it after the
    // defeat, so the second weapon meets a fresh hostage.
    for (const char* weapon : {"weapon Sniper", "weapon Rocket"}) {
        Do(weapon);
        Shoot("ally");
        ExpectDefeat("You hit a hostage!");
        Do("advance");
    }
}

TEST_F(CombatTest, AHostageFreedWithTheRifleLeavesTheAvatarInCoverForTheNextWave) {
    PlayWaves(R"({"name": "Wave1", "template": "Templates/Spawners/HostageWave", "position": [0, 0, 45], "children": [
        {"template": "Templates/Spawners/Rifleman", "position": [1.1, 0, 0.3]}]},
        {"name": "Wave2", "position": [-6, 0, 50], "children": [{"template": "Templates/Spawners/Rifleman"}]})");
    Do("weapon Sniper");
    // The guard stands little more than 1 from the hostage, so the rifle is chosen to hit him
    // alone. He is the wave's only enemy, and his death ends it with the hostage alive.
    Shoot("enemy");
    ASSERT_EQ(State("wavesLeft"), 1);
    EXPECT_EQ(CountTargets("ally"), 1);
    // The next wave fires at once: the view comes back to the cover in the time a shot takes, not after a cut's
    // longest stay.
    Do("until camera=PlayerCover 6");
    EXPECT_EQ(State("player"), "Idle");
    // And it comes back as the cover view, not with the rifle's scope still drawn over it.
    Do("wait 2");
    EXPECT_FALSE(ViewModels::TopBar().View().sniperScope->IsActive());
    Shoot("enemy");
    Do("until screens=Victory 10");
    EXPECT_EQ(State("errors"), 0);
}

TEST_F(CombatTest, AHostageIsPutInTheCaptivesPoseByHisOwnTemplate) {
    PlayWaves(R"({"name": "Wave1", "template": "Templates/Spawners/HostageWave", "position": [0, 0, 45], "children": [
        {"template": "Templates/Spawners/Rifleman", "position": [3, 0, 0]}]})");
    // Hit_Ally sits on the part that takes the hit; the pose belongs to the object of the animator
    // it refers to, so that one is looked up.
    const Ref<SceneObject> hostage = engine::FindOfType<game::Hit_Ally>()->anim->Object();
    ASSERT_TRUE(hostage->GetComponent<game::AllyAnimation>());
    // Kneeling, which his animator does not start in.
    EXPECT_EQ(hostage->GetComponent<game::AnimationController>()->currentState, "AllyKneel");
    EXPECT_TRUE(hostage->GetComponent<engine::Animator>()->CurrentState().IsName("AllyKneel"));
}

TEST_F(CombatTest, AHostageHitOnceTheLevelIsLostIsReportedAndLeavesTheFirstReasonShown) {
    PlayWaves(R"({"name": "Wave1", "template": "Templates/Spawners/HostageWave", "position": [0, 0, 45], "children": [
        {"template": "Templates/Spawners/Rifleman", "position": [3, 0, 0]}]})");
    const Ref<SceneObject> hostage = engine::FindOfType<game::Hit_Ally>()->Object();
    Do("aim ally");
    Do("calls");
    Do("up");
    // True once the rocket is within 8 of the hostage. It is also true if there is no rocket, so
    // the wait cannot run on after one that has already burst.
    const auto near = [&hostage] {
        const Ref<game::AsBullet> rocket = engine::FindOfType<game::AsBullet>();
        return !rocket || glm::distance(rocket->Object().Position(), hostage->Position()) < 8;
    };
    ASSERT_TRUE(m_driver->RunUntil(near, 10));
    // Just before the rocket arrives, and so before the defeat's popup stops the game.
    Managers::GameManager::Instance()->FailLevel(Managers::FailReason::End_Of_Line, "The road ends here");
    // Lets the rocket finish its flight into the hostage, so that the second failure comes after
    // the first has been set.
    ASSERT_TRUE(m_driver->RunUntil([] { return !engine::FindOfType<game::AsBullet>(); }, 1));
    ExpectDefeat("The road ends here");

    std::vector<std::string> reasons;
    const Value calls = Do("calls")["calls"];
    for (const Value& call : calls.AsList()) {
        if (call["name"] == "Level_Fail") reasons.push_back(call["parameters"]["Fail_Reason"].AsString());
    }
    // Both failures are reported, in the order they happened, while the screen keeps the text of
    // the first.
    EXPECT_THAT(reasons, testing::ElementsAre("End_Of_Line", "Hostage_Kill"));
}

TEST_F(CombatTest, TheRifleTakesOverFromAnEmptyLauncherAndTheLastMissLoses) {
    m_options.preferences.Set("GunAmmo", 1);
    PlayWaves(kLoneRifleman);
    while (Rounds("Rocket") > 0) FireAtTheSky();
    // The test gives no "weapon" command here: the game itself must change over when the launcher
    // is empty.
    Do("until weapon=Sniper");
    while (Rounds("Sniper") > 0) FireAtTheSky();
    ExpectDefeat("Out of ammo!");
}

TEST_F(CombatTest, AHandOverThatALevelsEndInterruptsStaysInThatLevel) {
    PlayWaves(kLoneRifleman);
    while (Rounds("Rocket") > 0) FireAtTheSky();
    // Stops in the middle of the change of weapon, so that loading the level below interrupts it.
    ASSERT_TRUE(m_driver->RunUntil([] { return game::PlayerController::Instance()->isWeaponChanging; }, 10));
    Managers::LevelManager::Instance()->LoadLevel();

    Do("advance");
    // Time enough for a change left over from the old level to show itself. The new one must still
    // hold the launcher, with 8 rockets and the controls in the player's hands.
    Do("wait 2");
    EXPECT_EQ(State("weapon"), "Rocket");
    EXPECT_EQ(Rounds("Rocket"), 8);
    EXPECT_TRUE(State("gunControl").AsBool());
    EXPECT_EQ(Do("autoplay")["result"], "won");
}

TEST_F(CombatTest, WinningWithTheLastRoundIsAWin) {
    for (const bool lastIsARocket : {false, true}) {
        SCOPED_TRACE(lastIsARocket ? "the last round is a rocket" : "the last round is the rifle's");
        m_options.preferences.Set("GunAmmo", 2);
        PlayWaves(kLoneRifleman);
        // The other weapon is emptied first, because a last round counts as the last only when
        // neither weapon has more. For a rocket the rifle goes to 0, the game hands over to the
        // launcher, and that is fired down to 1.
        if (lastIsARocket) {
            Do("weapon Sniper");
            while (Rounds("Sniper") > 0) FireAtTheSky();
            Do("until weapon=Rocket");
            while (Rounds("Rocket") > 1) FireAtTheSky();
        } else {
            while (Rounds("Rocket") > 0) FireAtTheSky();
            while (Rounds("Sniper") > 1) FireAtTheSky();
        }
        Do("calls");
        Shoot("enemy");
        Do("until screens=Victory");
        // The whole reply is searched as text, so a Level_Fail anywhere in it fails the test.
        EXPECT_THAT(engine::ToJson(Do("calls")), Not(testing::HasSubstr("Level_Fail")));
    }
}

TEST_F(CombatTest, EachKillIsCreditedOnceToTheShotThatMadeItThoughTheRoundIsGoneByThen) {
    PlayWaves(kTwoFarApart);
    Do("weapon Sniper");
    Shoot("enemy");
    ASSERT_EQ(CountTargets("enemy"), 1);
    EXPECT_EQ(game::AsBullet::hitcount(), -1) << "the rifle round was removed before the soldier fell";

    Do("weapon Rocket");
    Shoot("enemy");
    Do("until screens=Victory 10");
    // One kill brings the count to -1. Had the rifle's kill been carried over, this would read -2.
    EXPECT_EQ(game::AsBullet::hitcount(), -1) << "a new shot starts its own count";
}

TEST_F(CombatTest, ARiflePullBeforeTheBoltIsWorkedFiresNothingAndTheNextOneFires) {
    PlayWaves(kTwoFarApart);
    Do("weapon Sniper");
    Shoot("enemy");
    ASSERT_EQ(Rounds("Sniper"), 9);
    ASSERT_EQ(State("camera"), "PlayerFPS");

    // Released as soon as the aim lets a pull through, which is within the rifle's cooldown.
    const auto& avatar = *game::PlayerController::Instance();
    // A reference to the gun selected now, so the weapon must not be changed while it is in use
    // below.
    const game::GunBehaviour& rifle = game::GunHandle::Instance()->SelectedGun();
    // Only the refused pull can wake the soldier who is left: the kill's own alert is called off and his shot fell
    // silent.
    const auto soldiers = game::EnemyManager::Instance()->SoldiersOnFoot();
    ASSERT_EQ(soldiers.size(), 1u);
    const Ref<game::EnemyAdvancedContoller> left = soldiers.front();
    // Done after the kill and before the refused pull; an alert still pending from the kill would
    // wake the soldier and hide what woke him.
    game::PendingAlerts::CancelAll();
    ASSERT_NE(left->_enemyState, game::EnemyStates::OnFire);
    // The cast to a reference throws if the selected gun is not the rifle, so a wrong weapon ends
    // the test here.
    const Ref<engine::AudioSource> shotSound = dynamic_cast<const game::SniperGun&>(rifle).ShootSound;
    // Silenced first, so that the sound heard after the refused pull cannot be left from the kill.
    shotSound->Stop();

    Do("down 270 600");
    // Waits only for the scope and not for the gun, so the finger lifts while the rifle is still
    // not ready; the next line makes sure of that.
    ASSERT_TRUE(m_driver->RunUntil([&] { return avatar.scopeOpenTime > 0.5f; }, 2));
    ASSERT_FALSE(rifle.IsReadyToFire());
    Do("up");
    const float refused = Time::Now();
    EXPECT_TRUE(shotSound->IsPlaying()) << "a refused pull still sounds";
    Do("wait 0.05");
    EXPECT_EQ(Rounds("Sniper"), 9);
    EXPECT_FALSE(engine::FindOfType<game::AsBullet>());
    EXPECT_EQ(State("camera"), "PlayerFPS");

    Do("down 270 600");
    // This time the rifle must be ready too, which is the one difference from the refused pull.
    ASSERT_TRUE(m_driver->RunUntil([&] { return avatar.scopeOpenTime > 0.5f && rifle.IsReadyToFire(); }, 2));
    Do("up");
    EXPECT_EQ(Rounds("Sniper"), 8);
    // Before the alert of this shot could come.
    const float wokenBy = refused + 1.1f;
    ASSERT_LT(Time::Now(), wokenBy);
    // Only the time left until wokenBy is allowed. If the second shot came 0.6 seconds after the
    // refused one, 0.5 remain.
    EXPECT_TRUE(
        m_driver->RunUntil([&] { return left->_enemyState == game::EnemyStates::OnFire; }, wokenBy - Time::Now()))
        << "the refused pull woke him";
}

TEST_F(CombatTest, TheTutorialsHintsGoWithTheShotForItsWholeFlight) {
    Launch();
    Do("advance");
    const Ref<game::ArcherTutorialBehaviour> tutorial = game::ArcherTutorialBehaviour::ArcherTutorial();
    ASSERT_TRUE(tutorial);
    Do("aim enemy");
    // The hints must be open while aiming, or finding them closed in flight would prove nothing.
    ASSERT_FALSE(tutorial->allClosed);
    Do("up");
    // The rocket cannot end the wave, so the view follows it without the finishing shot's camera.
    const auto flying = [] { return bool(engine::FindOfType<game::AsBullet>()); };
    ASSERT_TRUE(flying());
    int framesWithAHint = 0;
    bool followed = false;
    (void)m_driver->RunUntil(
        [&] {
            // Once seen, the following camera stays noted, even though the view has moved on by
            // the end of the flight.
            followed |= game::CameraManager::Instance()->IsShown(game::CameraManager::GameState::BulletFollow2);
            // Counted only while the rocket exists, since hints may come back after it has gone.
            // One frame with a hint open is enough to fail.
            if (flying() && !tutorial->allClosed) ++framesWithAHint;
            return !flying();
        },
        10);
    EXPECT_TRUE(followed);
    EXPECT_EQ(framesWithAHint, 0);
}

TEST_F(CombatTest, AHostageWithoutAnAnimatorIsReportedAndTheLevelCanStillBeWon) {
    // The last wave's spawner names a hostage figure that was left without its animator.
    WriteAsset("Levels/Broken.json", R"({"template": "Levels/Dunes04", "overrides": {"Wave3": {
        "components": {"EnemySpawner": {"allyHuman": "Statue"}},
        "children": [{"name": "Statue", "position": [0, 0, 3], "components": {"Hit_Ally": {}}}]}}})");
    PlayLevel("Broken");
    // The level is won in spite of the logged error, so this test looks for the message instead of
    // expecting no errors.
    ASSERT_EQ(Do("autoplay")["result"], "won");
    EXPECT_THAT(m_loggedErrors, Contains(testing::StartsWith("enemyspawn pos error : ")));
    EXPECT_THAT(m_logged, Contains(testing::EndsWith(": SpawnNFCrash")));
}

TEST_F(CombatTest, ARocketIntoTheSkyBurstsThereAndThrowsNothingOnTheGround) {
    // Beside the path's start, which is where a blast without an aimed point would be centred.
    PlayWaves(Format(R"({0}, {{"name": "Loose", "template": "Templates/Props/Loose/Crate", "position": [3, 0, -2]}})",
                     kLoneRifleman));
    const Ref<SceneObject> crate = engine::FindByName("Loose");
    // Taken before the two seconds of rest, so any settling of the crate counts against the same
    // 0.05 as a push from the blast.
    const Vec3 resting = crate->Position();
    Do("wait 2");

    FireAtTheSky();
    Do("until camera=PlayerCover 8");
    Do("wait 1");
    EXPECT_FALSE(engine::FindOfType<game::AsBullet>()) << "it burst in the air";
    EXPECT_TRUE(crate->GetComponent<engine::Rigidbody>()->IsKinematic()) << "untouched, it still rests";
    EXPECT_LT(glm::distance(crate->Position(), resting), 0.05f);
    EXPECT_EQ(CountTargets("enemy"), 1);
    EXPECT_EQ(Rounds("Rocket"), 7);
    EXPECT_EQ(Do("autoplay")["result"], "won");
}

// The first-person rig leaves with every rocket, the one into the sky too: left on, it keeps the aim open behind the
// cover view, and the release of the next tap there fires at once, wherever the aim was left.
TEST_F(CombatTest, AfterARocketIntoTheSkyATapOrADragInCoverFiresNothing) {
    const std::vector<std::vector<const char*>> gestures{{"down 300 600", "up"},
                                                         {"down 200 700", "move 260 640", "move 320 600", "up"}};
    for (const auto& gesture : gestures) {
        SCOPED_TRACE(gesture.size() == 2 ? "a tap" : "a drag");
        PlayWaves(kLoneRifleman);
        FireAtTheSky();
        Do("until camera=PlayerCover 8");
        Do("wait 1");
        // The rocket into the sky has used one of eight; the gesture that follows must leave the
        // other seven.
        ASSERT_EQ(Rounds("Rocket"), 7);

        for (const char* command : gesture) Do(command);
        Do("wait 1");
        EXPECT_EQ(Rounds("Rocket"), 7);
        EXPECT_FALSE(engine::FindOfType<game::AsBullet>());
        EXPECT_EQ(State("camera"), "PlayerFPS") << "the press opened the aim, and only that";
        EXPECT_EQ(CountTargets("enemy"), 1);
    }
}

TEST_F(CombatTest, AFinishingRocketMakesTheLastSoldiersJumpTogether) {
    // The two stand 3 apart, near enough for one rocket to finish both.
    PlayWaves(R"({"name": "Wave1", "position": [0, 0, 45], "children": [
        {"template": "Templates/Spawners/Rifleman", "position": [-1.5, 0, 0]},
        {"template": "Templates/Spawners/Rifleman", "position": [1.5, 0, 0]}]})");
    const auto soldiers = game::EnemyManager::Instance()->SoldiersOnFoot();
    ASSERT_EQ(soldiers.size(), 2u);
    const auto jumped = [](const Ref<game::EnemyAdvancedContoller>& soldier) {
        // A soldier may already be gone when this is asked, so the reference is tested first.
        return soldier && soldier->animController->triggerState == "RPGJump";
    };

    Do("aim enemy");
    Do("up");
    // Taken from Time::Real and not from Time::Now as in the other tests, so the bounds of 0.1 and
    // 0.55 seconds below are on that clock.
    const float fired = Time::Real();
    ASSERT_TRUE(m_driver->RunUntil([&] { return std::ranges::any_of(soldiers, jumped); }, 2));
    // Asked in the same step in which the first of them jumps, so soldiers with separate delays
    // would fail here.
    EXPECT_TRUE(std::ranges::all_of(soldiers, jumped)) << "one drawn delay for all of them";
    EXPECT_THAT(Time::Real() - fired, testing::AllOf(testing::Ge(0.1f), testing::Le(0.55f)));
    for (const auto& soldier : soldiers) EXPECT_FALSE(soldier->onShoot) << "a finishing shot silences them";
    Do("until screens=Victory 20");
}

TEST_F(CombatTest, ArmourTakesOneRoundAndTheRifleStaysReady) {
    PlayWaves(kLoneArmoured);
    Do("weapon Sniper");
    Shoot("enemy");
    // The first round takes only the armour; the wait lets the soldier recover before he is aimed
    // at again. Two rounds of ten are spent in all.
    Do("wait 4");
    EXPECT_EQ(CountTargets("enemy"), 1);
    Shoot("enemy");
    Do("until screens=Victory");
    EXPECT_EQ(Rounds("Sniper"), 8);
}

TEST_F(CombatTest, ARocketKillsAnArmouredSoldierAwakeOrAsleep) {
    for (const bool awake : {false, true}) {
        SCOPED_TRACE(awake ? "awake" : "asleep");
        PlayWaves(kLoneArmoured);
        if (awake) {
            // A rocket into the sky harms nobody but wakes the soldier, which the check on OnFire
            // confirms before the real shot.
            FireAtTheSky();
            Do("until camera=PlayerCover 8");
            const auto soldier = game::EnemyManager::Instance()->SoldiersOnFoot().at(0);
            ASSERT_EQ(soldier->_enemyState, game::EnemyStates::OnFire);
        }
        Shoot("enemy");
        Do("until screens=Victory 10");
    }
}

TEST_F(CombatTest, ARoundGoesOnThroughOneSoldierToTheNextButNotThroughArmour) {
    struct Line {
        const char* front;
        // Enemies left after one rifle round: none when it passes through the first rifleman into
        // the one 3 behind him, both when armour stops it.
        int left;
    };
    for (const Line line : {Line{"Rifleman", 0}, Line{"Armored", 2}}) {
        SCOPED_TRACE(Format("{0} in front", line.front));
        PlayWaves(Format(R"({{"name": "Wave1", "position": [0, 0, 45], "children": [
            {{"template": "Templates/Spawners/{0}"}},
            {{"template": "Templates/Spawners/Rifleman", "position": [0, 0, 3]}}]}})",
                         line.front));
        Do("weapon Sniper");
        Shoot("enemy");
        EXPECT_EQ(CountTargets("enemy"), line.left);
    }
}

TEST_F(CombatTest, AQuickTapOpensTheAimButDoesNotFireAndADragTurnsItDirectly) {
    PlayWaves(kTwoFarApart);
    for (const char* command : {"down 135 500", "wait 0.3", "up", "until camera=PlayerFPS", "wait 1"}) Do(command);
    EXPECT_EQ(Rounds("Rocket"), 8);

    // Reads a soldier's place on the screen afresh each time, by his index in the list of targets;
    // the measure below needs that order to stay the same.
    const auto place = [this](int enemy) { return State("targets").AsList().at(enemy)["x"].AsInt(); };
    const int apart = place(1) - place(0);
    const int before = place(0);
    for (const char* command : {"down 135 500", "move 405 500", "wait 0.3"}) Do(command);
    // The finger moves from 135 to 405, which is 270 across, and the soldiers must shift left by
    // more than 0.8 of the gap between them. If they stand 100 apart on the screen, that is more
    // than 80.
    EXPECT_GT(before - place(0), apart * 0.8) << "half the screen sweeps the wave";
}

TEST_F(CombatTest, TheRiflesAimLeftIdleClosesWithItsScope) {
    PlayWaves(kLoneRifleman);
    Do("weapon Sniper");
    for (const char* command : {"down 270 500", "wait 0.3", "up", "until camera=PlayerFPS", "wait 0.2"}) Do(command);
    const Ref<SceneObject> scope = ViewModels::TopBar().View().sniperScope;
    EXPECT_TRUE(scope->IsActive());

    // Nothing touches the screen from here on, so the aim has to close by itself within 5 seconds,
    // without spending a round.
    Do("until camera=PlayerCover 5");
    Do("wait 0.5");
    EXPECT_FALSE(scope->IsActive());
    EXPECT_EQ(Rounds("Sniper"), 10);
    EXPECT_EQ(Do("autoplay")["result"], "won");
}

TEST_F(CombatTest, TheAvatarWalksOnToTheNextWave) {
    PlayWaves(Format(R"({0}, {{"name": "Wave2", "template": "Templates/Spawners/Coward", "position": [0, 0, 70]}})",
                     kLoneRifleman));
    Shoot("enemy");
    // The walk is awaited before the rest: the avatar may still be idle just after the shot, and
    // "Idle" alone would be met before he had moved.
    Do("until player=Walk");
    EXPECT_EQ(State("wavesLeft"), 1);
    Do("until player=Idle");
    Shoot("enemy");
    Do("until screens=Victory");
}

TEST_F(CombatTest, TheSameSeedAndCommandsGiveTheSameReplies) {
    std::vector<std::string> runs;
    for (const char* folder : {"first", "second"}) {
        // The game is closed before its options change. Each run gets an empty folder of its own,
        // so the second does not start from the progress of the first.
        Quit();
        m_options.dataFolder = m_folder.Path() / folder;
        // Set back to the default, so that both runs start their clock at the same moment.
        m_options.settings.virtualClockStart = drive::Driver::DefaultOptions().settings.virtualClockStart;
        Launch();
        std::string replies;
        // The random play of "monkey" is in the list too, so it must also come out the same on
        // both runs.
        for (const char* command : {"autoplay", "state", "monkey 60", "state", "calls"})
            replies += engine::ToJson(Do(command));
        runs.push_back(replies);
    }
    EXPECT_EQ(runs[0], runs[1]);
}

// The parameter serves both as the random seed and as the level to start from, so each case plays
// a different place in a different but repeatable way.
class MonkeyTest : public tests::GameTest, public testing::WithParamInterface<int> {};

TEST_P(MonkeyTest, NothingAPlayerDoesBreaksTheGame) {
    m_options.settings.seed = GetParam();
    StartAtLevel(GetParam());
    Launch();
    for (int round = 0; round < 4; ++round) {
        Do("monkey 60");
        // Brings the game on from whatever screen the random input has left it at, so that the
        // next round has something to play.
        Do("advance");
        EXPECT_GE(State("coins").AsInt(), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(FromLevel, MonkeyTest, testing::Values(1, 5, 17, 33));

}  // namespace
