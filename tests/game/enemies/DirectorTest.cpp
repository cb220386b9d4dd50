/*
 * Drives the battle's camera director through a real three-rifleman wave and checks what a player
 * would notice: which view is shown, when a request has to wait, how time slows and how a battle
 * is lost. Requests only join a queue, so each test has to run frames before it looks at the
 * outcome. The fixture records the announced switches in order, and results are read from the
 * battle fixture beneath it. Clips, time scale and physics step are shared state that the tests
 * change directly.
 */
#include "engine/animation/Animator.h"
#include "engine/camera/CameraBodies.h"
#include "engine/camera/CameraNoise.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/render/Camera.h"
#include "engine/ui/graphics/Image.h"
#include "game/combat/weapons/GunBehaviour.h"
#include "game/combat/weapons/GunHandle.h"
#include "game/enemies/cameras/AimReticle.h"
#include "game/enemies/cameras/SlowMotionManager.h"
#include "game/flow/GameManager.h"
#include "tests/game/enemies/BattleTest.h"

namespace tests {
namespace {

using namespace game;
using testing::ElementsAre;

class DirectorTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        Play({WaveOf({"Rifleman", "Rifleman", "Rifleman"})});
        // Subscribing after Play keeps switches announced while the wave was starting out of the
        // record, so the tests see just the ones they cause.
        Director().OnGameStateChangeAfter.Add([this](GameState state) { m_switches.push_back(state); });
    }

    // Returns the director's own record, so writing through it changes how the director behaves.
    // The state must have a record, because the search result is dereferenced unchecked.
    static CameraManager::StateCameraPair& Record(GameState state) {
        return *std::ranges::find(Director().stateCameras, state, &CameraManager::StateCameraPair::gameState);
    }
    // Asking only queues the switch; the four frames let the director carry it out. A request
    // stuck behind a held switch may still be waiting on return.
    void Show(GameState state) {
        Director().SetGameState(state);
        RunFrames(4);
    }
    static void EmptyTheGuns() {
        for (const auto& [type, gun] : GunHandle::Instance()->WeaponDatas) gun->Clip = 0;
    }

    std::vector<GameState> m_switches;
};

TEST_F(DirectorTest, TheCoverViewHoldsTheAvatarAndTheWholeWave) {
    RunFor(1);
    // A separate list, so that adding the avatar does not put it among the wave's enemies.
    std::vector<Ref<SceneObject>> cast = Waves().enemyList;
    cast.emplace_back(Avatar().Object());
    for (const Ref<SceneObject> figure : cast) {
        const Vec3 seen = engine::Camera::Main()->WorldToViewportPoint(figure->Position());
        EXPECT_TRUE((engine::Rect{0.05f, 0.05f, 0.9f, 0.7f}.Contains(seen))) << figure->Name();
    }
}

// A forced request for the state shown ends without a switch and takes nothing after it: those behind it wait for
// the next request.
TEST_F(DirectorTest, RequestsWaitForAHeldSwitchAndOneForTheShownStateTakesNoOther) {
    // With close at 1, the switch is still held after Show's four frames, so the requests below
    // have to queue. Five are made and three remain waiting.
    Record(GameState::PlayerTPS).close = 1;
    Show(GameState::PlayerTPS);
    Director().SetGameState(GameState::PlayerTPS);
    Director().SetGameState(GameState::PlayerTPS, {}, {}, 0, true);
    Director().SetGameState(GameState::Explosion);
    Director().SetGameState(GameState::PlayerDie, [] { throw std::runtime_error("a broken callback"); });
    Director().SetGameState(GameState::PlayerDie);
    EXPECT_EQ(Director().gameStateQueue.size(), 3u);

    // Long enough to outlast the hold. The forced request is used up without a switch, which takes
    // the queue from three to two.
    RunFor(1.5f);
    EXPECT_THAT(m_switches, ElementsAre(GameState::PlayerTPS));
    EXPECT_EQ(Director().gameStateQueue.size(), 2u);
    EXPECT_EQ(Director().currentCameraManagerState, CameraManager::CameraManagerState::Changed);

    // A new request sets the queue moving again, and the older ones go first: PlayerDie appears
    // once although it was asked for twice, then PlayerCover. The throwing callback is logged and
    // does not stop those behind it.
    Director().SetGameState(GameState::PlayerCover);
    RunFor(0.5f);
    EXPECT_THAT(m_switches, ElementsAre(GameState::PlayerTPS, GameState::PlayerDie, GameState::PlayerCover));
    EXPECT_TRUE(Director().IsShown(GameState::PlayerCover));
    EXPECT_FALSE(Director().IsShown(GameState::PlayerTPS));
    EXPECT_TRUE(Director().gameStateQueue.empty());
    EXPECT_EQ(CountLogged("No camera for the state Explosion"), 1);
    EXPECT_EQ(CountLogged("a broken callback"), 1);
}

TEST_F(DirectorTest, OpenCamHeedsTheWalkAndTheIgnoredStates) {
    // Neither call may switch: the first relies on the default for the last argument, the second
    // names PlayerCover in it.
    Director().OpenCam(GameState::PlayerTPS, 0, true);
    Director().OpenCam(GameState::PlayerTPS, 0, false, std::vector{GameState::PlayerCover});
    RunFor(0.5f);
    EXPECT_TRUE(m_switches.empty());

    // The arguments differ from the first call above only in the explicit nullopt, and now the
    // switch happens. The 0.2 second delay puts PlayerDie after it.
    Director().OpenCam(GameState::PlayerTPS, 0, true, std::nullopt);
    Director().OpenCam(GameState::PlayerDie, 0.2f, false);
    RunFor(0.5f);
    EXPECT_THAT(m_switches, ElementsAre(GameState::PlayerTPS, GameState::PlayerDie));
}

// The same call switches nothing in the test above, yet with empty clips it still ends the battle
// as a loss.
TEST_F(DirectorTest, WithoutRoundsAnyRequestLoses) {
    EmptyTheGuns();
    Director().OpenCam(GameState::PlayerTPS, 0, true);
    RunFor(0.5f);
    EXPECT_THAT(m_results, ElementsAre(false));
}

TEST_F(DirectorTest, AnEmptyGunAsksNothingOfTheNextLevel) {
    Director().OpenCam(GameState::PlayerTPS, 0.5f, true);
    Managers::LevelManager::Instance()->LoadLevel();
    // Emptied only after the new level is loaded, while the old request still has its half second
    // to run. If that request outlived its level, it would report a loss here.
    EmptyTheGuns();
    RunFor(1);
    EXPECT_TRUE(m_results.empty());
}

// The ending waits for nothing. In play the last round's kills are counted in the physics step that follows its hit,
// before any request is carried out (the scenario of the last round's win); here the step is made too long for that.
TEST_F(DirectorTest, WithoutRoundsTheEndingWaitsNotEvenForKillsStillToCome) {
    EmptyTheGuns();
    for (const int index : {0, 1, 2}) Doom(index);
    Time::SetFixedStep(0.3f);
    Director().OpenCam(GameState::PlayerCover, 0, false);
    RunFor(1);
    // The step is global, so it is put back before the check. Exactly one result is expected: the
    // late kills must not add a win after the loss.
    Time::SetFixedStep(0.02f);
    EXPECT_THAT(m_results, ElementsAre(false));
}

TEST_F(DirectorTest, ACinematicSlowsTheEnemiesAndFallsBackToCoverAfterFifteenSeconds) {
    const auto animator = Soldier(0).GetComponent<engine::Animator>();
    Show(GameState::EnemyDie);
    // Together with Show's few frames this stops just short of fifteen seconds; the further second
    // crosses the limit.
    RunFor(14.5f);
    EXPECT_FLOAT_EQ(animator->speed, 0.1f);
    RunFor(1);
    EXPECT_THAT(m_switches, ElementsAre(GameState::EnemyDie, GameState::PlayerCover));
    EXPECT_FLOAT_EQ(animator->speed, 1);
}

TEST_F(DirectorTest, TheAimZoomsByWeaponAndCoverAndIsReadyAtTheEndOfItsBlend) {
    const auto& record = Record(GameState::PlayerFPS);
    const struct {
        WeaponType weapon;
        Cover::CrossHairType crosshair;
        float fieldOfView;
        float distance;
    } cases[] = {
        {WeaponType::Rocket, Cover::CrossHairType::Crosshair, record.orginalFOW, record.orginalDistance},
        {WeaponType::Sniper, Cover::CrossHairType::Crosshair, 20, -1.5f},
        {WeaponType::Rocket, Cover::CrossHairType::Scope, record.scopeFOW, record.scopeDistance},
    };
    // The sniper has its own zoom of 20 and -1.5, while the rocket takes the record's values,
    // original or scope, by the cover's crosshair.
    for (const auto& each : cases) {
        Managers::GameManager::Instance()->SelectedWeaponType = each.weapon;
        Avatar().crossHairType = each.crosshair;
        // Clears the flag left by the previous case, so that readiness has to come from this
        // blend.
        Avatar().ShotIsNotReady();
        Show(GameState::PlayerFPS);
        EXPECT_FALSE(Avatar().HasShotFlag(ShotState::FpsisReady));
        RunFor(0.4f);
        EXPECT_TRUE(Avatar().HasShotFlag(ShotState::FpsisReady));
        EXPECT_EQ(engine::Camera::Main()->fieldOfView, each.fieldOfView);
        EXPECT_EQ(record.camera->GetComponent<engine::ThirdPersonFollow>()->cameraDistance, each.distance);
        // Leaves the aim view, because a request for the state already shown would not start a new
        // blend.
        Show(GameState::PlayerCover);
    }
}

TEST_F(DirectorTest, AShakeDoesNotStayBehindOnTheCameraThatWasLeft) {
    // Fetched before the switch, since activeCamera names another camera afterwards.
    const auto noise = Director().activeCamera->GetComponent<engine::CameraNoise>();
    Director().ShakeCamera(0.7f, 1, 1);
    EXPECT_EQ(noise->amplitudeGain, 1);
    Show(GameState::PlayerTPS);
    RunFor(1);
    EXPECT_EQ(noise->amplitudeGain, 0);
}

TEST_F(DirectorTest, ACameraWithoutATargetStaysWhereTheViewWas) {
    RunFor(2);
    const Vec3 before = engine::Camera::Main()->Object().Position();
    Show(GameState::BulletFollow2);
    RunFor(1);
    EXPECT_THAT(engine::Camera::Main()->Object().Position(), IsNear(before, 0.05));
}

TEST_F(DirectorTest, SlowMotionRampsBackAndEndsAtTheNextSwitch) {
    SlowMotionManager& slowMotion = *SlowMotionManager::Instance();
    slowMotion.slowDownFactor = 0.05f;
    slowMotion.DoSlowMotion(true);
    // The physics step shrinks with the time scale: 0.02 times 0.05 is 0.001.
    EXPECT_FLOAT_EQ(Time::FixedStep(), 0.001f);
    ASSERT_TRUE(RunUntil([] { return Time::Scale() != 0.05f; }));
    // The first step of the ramp adds 0.008 to 0.05.
    EXPECT_FLOAT_EQ(Time::Scale(), 0.058f);
    EXPECT_TRUE(RunUntil([&] { return !slowMotion.slowMotionState; }, 8));
    EXPECT_EQ(Time::Scale(), 1);

    // This view brings its own slow motion. Leaving it must restore both scale and physics step at
    // once, without waiting for the ramp.
    Show(GameState::BulletFollow2);
    EXPECT_LT(Time::Scale(), 0.1);
    Show(GameState::PlayerCover);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(Time::FixedStep(), 0.02f);
}

// A pause holds the scale at 0. The ramp would raise it and a switch would set it to 1, so both
// have to give way.
TEST_F(DirectorTest, NeitherTheRampNorASwitchEndsThePause) {
    Show(GameState::BulletFollow2);
    Managers::GameManager::Instance()->Paused.SetValue(true);
    RunFor(1);
    EXPECT_EQ(Time::Scale(), 0);
    Show(GameState::PlayerTPS);
    EXPECT_EQ(Time::Scale(), 0);
}

TEST_F(DirectorTest, TheReticleColoursItsFrameOrWithoutOneItsCentre) {
    AimReticle& reticle = *Director().aimReticle;
    reticle.crossHairFocus = AimReticle::CrossFocusState::Explosion;
    reticle.CrossHairControl(true);
    EXPECT_EQ(reticle.TRight->GetColor(), AimReticle::kExplosiveColor);
    EXPECT_EQ(reticle.AimTargetReticle->GetColor(), engine::kWhite);

    // With the frame hidden, the focus colour has to move to the centre. Turning the control off
    // first returns the frame to white.
    reticle.ShowCrosshairRectangle(false);
    reticle.CrossHairControl(false);
    EXPECT_EQ(reticle.TRight->GetColor(), engine::kWhite);
    reticle.CrossHairControl(true);
    EXPECT_FALSE(reticle.TRight->Object().IsActiveSelf());
    EXPECT_EQ(reticle.AimTargetReticle->GetColor(), AimReticle::kExplosiveColor);
}

}  // namespace
}  // namespace tests
