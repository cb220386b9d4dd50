/*
 * Shoots the props of the proving ground with rocket and rifle and checks what each hit leaves:
 * who dies, what breaks loose, what is paid and where the view goes. A test lays out props and
 * soldiers with Play, which returns in the cover, and fires with Shoot, which also waits for what
 * the hit sets off; longer effects get a wait of their own. Tests run per weapon state both
 * outcomes at once by comparing with IsRocket(). References are taken before the shot, because
 * afterwards they tell whether the object still exists.
 */
#include "engine/audio/AudioSource.h"
#include "engine/camera/CameraBrain.h"
#include "engine/input/Input.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/drawables/Renderer.h"
#include "game/combat/avatar/PlayerController.h"
#include "game/combat/hazards/ExplosionObjects.h"
#include "game/enemies/cameras/CameraManager.h"
#include "game/enemies/soldiers/DamageManager.h"
#include "game/enemies/soldiers/EnemyAdvancedContoller.h"
#include "game/enemies/waves/EnemyManager.h"
#include "game/enemies/waves/EnemySpawner.h"
#include "game/flow/GameManager.h"
#include "game/flow/progress/PlayerData.h"
#include "game/ui/topbar/TopBarViewModel.h"
#include "game/ui/victory/VictoryViewModel.h"
#include "tests/scenarios/FieldTest.h"

namespace tests {
namespace {

using namespace game;
using HazardsTest = FieldTest;

// The parameter is the weapon's name itself, handed unchanged to Shoot, so a further weapon needs
// a name that Shoot accepts and a look at every IsRocket(), which counts all but the rocket as the
// rifle.
class EitherWeaponTest : public FieldTest, public testing::WithParamInterface<const char*> {
protected:
    void ShootAt(std::string_view target) { Shoot(GetParam(), target); }
    // One side has to be a string_view, so that the text is compared; two `const char*` would
    // compare addresses.
    static bool IsRocket() { return GetParam() == std::string_view("Rocket"); }
};
// The weapon's name ends the test's name, so it may hold only letters, digits and underscores, and
// no two may be alike.
INSTANTIATE_TEST_SUITE_P(Hazards, EitherWeaponTest, testing::Values("Rocket", "Sniper"),
                         [](const auto& info) { return std::string(info.param); });

TEST_P(EitherWeaponTest, ABarrelKillsItsNeighboursButOnlyARoundDetonatesIt) {
    // The soldiers stand about 3.2 and 11.7 units from the barrel, the tank about 6.4, so either
    // weapon has to reach nearly 12 units to clear the field.
    Play(At("Hazards/Barrel") + "," + At("Hazards/FuelTank", {5, 0, 4}),
         At("Spawners/Rifleman", {-3, 0, 1}) + "," + At("Spawners/Rifleman", {-6, 0, 10}));
    const auto barrel = Find("Barrel")->GetComponent<ExplosionObjects>();
    const auto neighbour = Find("FuelTank")->GetComponent<ExplosionObjects>();
    Frame(Format("barrel-{0}-before", GetParam()));

    ShootAt("Barrel");
    Frame(Format("barrel-{0}-after", GetParam()));
    EXPECT_EQ(Soldiers(), 0);
    EXPECT_EQ(barrel->isExploded, !IsRocket());
    // The neighbour is thrown but must not go off in its turn, so one shot counts as one explosion
    // with either weapon.
    EXPECT_EQ(Models::PlayerData::ArrowExplosionShotCount(), 1);
    EXPECT_TRUE(IsLoose(neighbour->Object()));
    EXPECT_FALSE(neighbour->isExploded);

    Do("until camera=PlayerCover 6");
    // Long enough for a detonated barrel to be removed, while one that a rocket threw has to be
    // there still.
    Do("wait 7");
    EXPECT_EQ(bool(barrel), IsRocket());
    EXPECT_TRUE(IsRocket() || !Find("Blast"));
    ASSERT_EQ(Do("autoplay")["result"], "won");
    EXPECT_EQ(UIModule::Get<ViewModels::VictoryViewModel>()->Model().ExMoney.Value(), IsRocket() ? 200 : 0);
}

// The fallout starts as a sphere round the barrel, so a roof within its reach is no shelter; one beyond it is.
TEST_F(HazardsTest, ADetonationTakesWhoeverStandsAboveItWithinTheFalloutsReach) {
    // Taken from the game, so that the far roof stays 1.5 units beyond the reach when that is
    // tuned. The near soldier's feet are about 5.6 units from the barrel (5 across, 2.6 up), so
    // the reach must not shrink much below that.
    const float reach = ExplosionObjects::kFalloutRadius;
    Play(At("Hazards/Barrel") + "," + At("Props/Harbour/Container", {5, 0, 0}) + "," +
             At("Props/Harbour/Container", {reach + 1.5f, 0, 0}),
         At("Spawners/Rifleman", {5, 2.6f, 0}) + "," + At("Spawners/Rifleman", {reach + 1.5f, 2.6f, 0}));
    // Without both soldiers at the start, the single one left at the end would prove nothing.
    ASSERT_EQ(Soldiers(), 2);

    Shoot("Sniper", "Barrel");
    Do("wait 0.5");
    EXPECT_TRUE(Find("Barrel")->GetComponent<ExplosionObjects>()->isExploded);
    // A count of 2 means that the near soldier was spared, 0 that the far one was hit as well.
    EXPECT_EQ(Soldiers(), 1) << "the soldier on the near roof lives, or the far one dies";
}

// The money chest too: the balance from before the inventory is read only while the inventory holds no coins, so
// coins paid there would never reach the player, and the top bar would show that old balance for the wallet.
TEST_P(EitherWeaponTest, EachChestPaysOnceIntoTheInventory) {
    Play(At("Hazards/Chest", {-3, 0, 0}) + "," + At("Hazards/MoneyChest", {3, 0, 0}));
    int coins = State("coins").AsInt();
    for (const char* chest : {"Chest", "MoneyChest"}) {
        SCOPED_TRACE(chest);
        // Both turns aim at the same word, "chest", so the order of this loop has to match the
        // order in which the chests are picked; otherwise the checks below look at the one still
        // closed.
        const Ref<SceneObject> object = Find("Props")->FindChild(chest);
        ShootAt("chest");
        Frame(Format("{0}-{1}", chest, GetParam()));
        Do("wait 3");
        // The expected total grows inside the check: 250 above the start after the first chest,
        // 500 after the second. A chest that paid twice would upset the sum.
        EXPECT_EQ(State("coins").AsInt(), coins += 250);
        EXPECT_EQ(ViewModels::TopBar().Model().Money.Value(), coins);
        EXPECT_FALSE(object->GetComponent<engine::Collider>()->IsEnabled());
        EXPECT_GT(engine::Angle(object->FindChild("Lid")->Up(), engine::kUp), 90);
    }
}

TEST_P(EitherWeaponTest, OnlyARocketSplintersACrate) {
    Play(At("Hazards/Crate"));
    const Ref<SceneObject> crate = Find("Crate");
    // Held apart from the crate, as it has to outlive it: after a rocket it is still read once the
    // crate has gone, and must itself vanish only after the longer wait.
    const Ref<SceneObject> side = Find("CrateSide");
    const Vec3 before = side->Position();

    ShootAt("Crate");
    Frame(Format("crate-{0}", GetParam()));
    Do("wait 3");
    EXPECT_EQ(bool(crate), !IsRocket());
    EXPECT_EQ(glm::distance(side->Position(), before) > 2, IsRocket());
    Do("wait 12");
    EXPECT_EQ(bool(side), !IsRocket());
}

TEST_P(EitherWeaponTest, ABoxHandsItsShareOfTheDamageToItsKeeper) {
    Play(R"({"name": "Dummy", "tag": "Target", "position": [0, 1, 0], "components": {
        "BoxCollider": {"size": 2}, "DamageManager": {"hp": 5000}, "Hit_Box": {"DamageMult": 0.5}}})");
    ShootAt("Dummy");
    // A rocket leaves 3100 and a round 4950. The 5000 at the start lies far above both losses, so
    // the keeper survives to be read.
    EXPECT_EQ(Find("Dummy")->GetComponent<DamageManager>()->hp, IsRocket() ? 5000 - 900 - 1000 : 5000 - 50);
}

TEST_P(EitherWeaponTest, ABarrierOrAGasRackThrowsWhatIsLooseBesideIt) {
    for (const char* prop : {"Barrier", "GasRack"}) {
        SCOPED_TRACE(prop);
        // Each turn plays the field anew, so the references have to be taken after this call. The
        // tyre at 2.8 units is within reach of both weapons, the pot at 9 only of the rocket.
        Play(At(Format("Hazards/{0}", prop)) + "," + At("Props/Loose/Tyre", {2.8f, 0, 0}) + "," +
             At("Props/Loose/Pot", {-9, 0, 0}));
        const Ref<SceneObject> tyre = Find("Tyre");
        ShootAt(prop);
        Frame(Format("{0}-{1}", prop, GetParam()));
        EXPECT_TRUE(IsLoose(tyre));
        EXPECT_EQ(IsLoose(Find("Pot")), IsRocket());
        // What was knocked loose is cleared away after a while, and the tyre must be gone by now.
        Do("wait 17");
        EXPECT_FALSE(tyre);
    }
}

TEST_P(EitherWeaponTest, AMineLeavesItsCrater) {
    Play(At("Hazards/Mine"), At("Spawners/Rifleman", {3, 0, 0}));
    ShootAt("explosive");
    Do("wait 1");
    Frame(Format("mine-{0}", GetParam()));
    EXPECT_FALSE(Find("Casing"));
    EXPECT_TRUE(Find("Crater"));
    EXPECT_TRUE(IsLoose(Find("Shard1")));
    EXPECT_EQ(Soldiers(), 0);
}

TEST_P(EitherWeaponTest, AHangingLoadFallsOnThoseBelow) {
    // Each rig is brought down by a part of its own, which is the thing to aim at, not the load.
    for (const auto& [prop, bullseye] : {std::pair{"HangingPipes", "Line"}, {"HangingContainer", "Clamp"}}) {
        SCOPED_TRACE(prop);
        Play(At(Format("Hazards/{0}", prop)),
             At("Spawners/Rifleman", {1, 0, 0}) + "," + At("Spawners/Coward", {-7, 0, 0}));
        ShootAt(bullseye);
        Do("wait 6");
        Frame(Format("{0}-{1}", prop, GetParam()));
        EXPECT_LT(Find("Load")->Position().y, 2.5f);
        // The falling load takes only the soldier below it, at 1 unit. The rocket has to take the
        // one 7 units off too.
        EXPECT_EQ(Soldiers(), IsRocket() ? 0 : 1);
    }
}

TEST_F(HazardsTest, AShockwaveLeavesTheAvatarAndALiveSoldierWhole) {
    // The avatar's cover is 32 units away, so both radii, 60 and 90, take him in; with a shorter
    // reach he would stay whole for want of a shockwave.
    Play(R"({"template": "Templates/Hazards/Barrier", "components": {"Hit_Barrier": {"radius": 60, "radiusexp": 90}}})",
         At("Spawners/Rifleman", {3, 0, 2}));
    // Counts the bodies still held by their animation. A limb that a shockwave set free would no
    // longer be kinematic, and the count would fall.
    const auto bodiesOf = [](SceneObject& figure) {
        return std::ranges::count_if(figure.GetComponentsInChildren<engine::Rigidbody>(),
                                     [](const auto body) { return body->IsKinematic(); });
    };
    // Relies on the wave listing the Rifleman after the Sentry.
    const Ref<SceneObject> soldier = EnemyManager::Instance()->enemyList.back();
    SceneObject& avatar = PlayerController::Instance()->Object();
    const std::pair whole(bodiesOf(*soldier), bodiesOf(avatar));

    Shoot("Sniper", "Barrier");
    Do("wait 7");
    EXPECT_EQ(std::pair(bodiesOf(*soldier), bodiesOf(avatar)), whole);
    EXPECT_EQ(Do("autoplay")["result"], "won");
}

TEST_F(HazardsTest, APropDetonatesOnceAndLeavesRidersAndSpawnersTogether) {
    Play(R"({"name": "Depot", "components": {"ExplosionMulti": {},
             "AudioSource": {"clip": "Sounds/Blasts/Burning", "loop": true, "playOnAwake": true}}},
            {"name": "Boiler", "tag": "ExplosionObject", "position": [0, 1, 0], "components": {"BoxCollider": {"size": 2},
             "ExplosionObjects": {"explosionEffects": ["Templates/Effects/Blast"], "radius": 5}}})",
         At("Vehicles/Jeep", {-8, 0, 30}));
    // The figures themselves are held, not their spawners, so that they can still be followed if
    // the blast moves them to another parent.
    const Ref<SceneObject> sentry = Find("Sentry")->Child(0);
    const Ref<SceneObject> rider = Find("Rider")->Child(0);

    Shoot("Sniper", "Boiler");
    EXPECT_FALSE(Find("Depot")->GetComponent<engine::AudioSource>()->IsPlaying());
    EXPECT_EQ(sentry->GetComponent<EnemyAdvancedContoller>()->enemySpawner->Object().Name(), "Sentry");
    EXPECT_TRUE(rider->IsUnder(*Find("Jeep")));

    // The first blast's effect has to be gone before the second shot, or the last check would find
    // it and take it for a new one.
    ASSERT_TRUE(m_driver->RunUntil([] { return !Find("Blast"); }, 5));
    Shoot("Sniper", "Boiler");
    // The second hit is counted, yet it sets off no new effect.
    EXPECT_EQ(Models::PlayerData::ArrowExplosionShotCount(), 2);
    EXPECT_FALSE(Find("Blast"));
}

TEST_F(HazardsTest, AnExplosionPaysOnlyInTheAttemptThatSetItOff) {
    Play(At("Hazards/Barrel"));
    Shoot("Rocket", "Barrel");
    Do("until camera=PlayerCover 6");
    Do("wait 2");
    // Restarts through the menu, as a player would. A rocket into this barrel pays 200 when the
    // same attempt is won, so the 0 at the end shows that the restart dropped it.
    Do("tap TopBar/settingsButton");
    Do("wait 0.5");
    Do("tap Settings/restartButton");
    Do("wait 2");
    Do("advance");
    ASSERT_EQ(Do("autoplay")["result"], "won");
    EXPECT_EQ(UIModule::Get<ViewModels::VictoryViewModel>()->Model().ExMoney.Value(), 0);
}

TEST_F(HazardsTest, TheRifleStaysInItsAimAfterSettingOffABarrelAsAfterAnyOtherHitWhileTheWaveGoesOn) {
    for (const char* prop : {"Barrel", "Crate"}) {
        SCOPED_TRACE(prop);
        Play(At(Format("Hazards/{0}", prop)));
        Do("weapon Sniper");
        Do(Format("aim {0}", prop));
        // Only the barrel's hit is followed by another camera, and the view then has to come back
        // to the aim; after the crate it never leaves it.
        const std::vector<std::string> expected =
            prop == std::string_view("Barrel") ? std::vector<std::string>{"PlayerFPS", "BulletFollow2", "PlayerFPS"}
                                               : std::vector<std::string>{"PlayerFPS"};
        std::vector<std::string> views{"PlayerFPS"};
        // Adds a view only when it differs from the last, so the list reads as a sequence of
        // changes however often it is polled.
        const auto note = [&] {
            const std::string shown = engine::EnumName(CameraManager::Instance()->currentGameState);
            if (views.back() != shown) views.push_back(shown);
        };
        // Takes its note first, as it is polled throughout the run and so records the views on the
        // way. The right sequence is not enough: the gun must be under control again and the
        // camera's blend over.
        const auto settled = [&] {
            note();
            return views == expected && PlayerController::Instance()->isGunControl &&
                   !CameraManager::Instance()->brain->IsBlending();
        };
        Do("up");
        EXPECT_TRUE(m_driver->RunUntil(settled, 3)) << testing::PrintToString(views);
        Frame(Format("rifle-aim-after-{0}", prop));
        EXPECT_TRUE(PlayerController::Instance()->characterControl->IsActive());

        // The next round goes from the aim, once the bolt is worked, without raising the rifle again.
        Do("aim Sentry");
        (void)m_driver->RunUntil([&] { return note(), false; }, 0.8f);
        // The condition above is never met, so the run lasts its full 0.8 and only samples the
        // view; this call adds the state it ends in.
        note();
        EXPECT_EQ(views, expected) << "the view stayed in the aim until the next pull";
        Do("up");
        // Two rounds have gone by now, one at each release. The second prop expects 8 as well, so
        // Play has to start with the full count again.
        EXPECT_EQ(Rounds("Sniper"), 8);
    }
}

TEST_F(HazardsTest, AMinesCraterIsDrawnAfterTheGroundItLiesIn) {
    Play(At("Hazards/Mine"));
    Shoot("Sniper", "explosive");
    const Ref<SceneObject> crater = Find("Crater");
    ASSERT_TRUE(crater->IsActive());
    // Opaque things such as the ground are drawn first; a crater in the same queue could be
    // painted over.
    EXPECT_GT(crater->GetComponent<engine::Renderer>()->SharedMaterial().RenderQueue(), engine::Material::kOpaqueQueue);
    Do("wait 5");
    Frame("mine-crater");
}

TEST_F(HazardsTest, EmbersThrownWithAWreckGoOutInTheAirAndThoseThatLandSmoulderAtEveryBlast) {
    // The pool holds a few copies of the embers, so the later blasts throw the same ones again.
    std::vector<Ref<SceneObject>> thrown;
    int landed = 0;
    for (int blast = 0; blast < 4; ++blast) {
        SCOPED_TRACE(blast);
        Play(At("Props/Loose/Crate", {-1.5f, 0, 0}) + "," + At("Props/Loose/Tyre", {1.5f, 0, 0}) + "," +
             At("Props/Loose/Cart", {0, 0, 2}));
        Shoot("Rocket", "Crate");
        std::vector<Ref<SceneObject>> embers;
        for (const Ref<engine::ParticleSystem> effect : engine::FindAllOfType<engine::ParticleSystem>()) {
            // The pool's idle copies are found too, so only the active ones belong to this blast.
            if (effect->Object().Name() == "BlastEmbers" && effect->Object().IsActive()) {
                embers.push_back(effect->Object());
            }
        }
        ASSERT_FALSE(embers.empty());
        for (const Ref<SceneObject> ember : embers) {
            // Collects distinct copies over all the blasts, so one that is thrown again is not
            // counted twice.
            if (std::ranges::count(thrown, ember) == 0) thrown.push_back(ember);
        }
        // Out of the slow motion that watches the blast, and the fade of those that went out in the air.
        Do("until timeScale=1 10");
        Do("wait 6.5");
        int wentOut = 0;
        for (const Ref<SceneObject> ember : embers) {
            ASSERT_TRUE(ember) << "the pool keeps its copies";
            if (!ember->IsActive()) {
                ++wentOut;
                continue;
            }
            ++landed;
            // Starts one unit above the ember and goes two units down, so a surface up to one unit
            // below it counts as its support.
            const engine::Ray down{ember->Position() + engine::kUp, -engine::kUp};
            EXPECT_TRUE(engine::Physics::Raycast(down, 2)) << "one still shown lies on something";
        }
        // Each blast throws some with the flying wreck, and those go out in the air.
        EXPECT_GT(wentOut, 0);
    }
    // Two fresh copies at each of the four blasts would already make 8.
    EXPECT_LT(thrown.size(), 8U) << "copies were used again";
    EXPECT_GT(landed, 0) << "some lie on what they came with";
}

TEST_F(HazardsTest, TheMinesKeyWorksOnlyInDebugMode) {
    Play(At("Hazards/Mine"));
    // The order matters: the crater made in debug mode stays, so the mode in which the key must do
    // nothing has to come first.
    for (const bool debugMode : {false, true}) {
        Managers::GameManager::Instance()->debugMode = debugMode;
        for (const bool down : {true, false}) engine::InputFeed::SetKey(engine::Key::C, down);
        Do("wait 0.2");
        EXPECT_EQ(bool(Find("Crater")), debugMode);
    }
}

}  // namespace
}  // namespace tests
