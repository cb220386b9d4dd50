#include "engine/core/Screen.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/Search.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/layout/RectTransform.h"
#include "game/combat/hazards/ExplosionObjects.h"
#include "game/combat/projectile/AsBullet.h"
#include "game/combat/projectile/CombatKit.h"
#include "game/combat/receivers/AsBulletHiter.h"
#include "game/combat/receivers/Hit_Vehicle.h"
#include "game/combat/weapons/GunBehaviour.h"
#include "game/combat/weapons/GunHandle.h"
#include "game/enemies/cameras/AimReticle.h"
#include "game/enemies/cameras/CameraManager.h"
#include "game/enemies/soldiers/DamageManager.h"
#include "game/enemies/soldiers/EnemyAdvancedContoller.h"
#include "game/enemies/waves/EnemyManager.h"
#include "tests/support/GameTest.h"

namespace {

using engine::Ref;
using engine::Value;
using engine::Vec2;
using engine::Vec3;

constexpr Vec2 kPress{270, 700};

/// The reticle is drawn in the middle of the screen.
Vec2 Reticle() {
    return engine::Screen::Size() / 2.0f;
}

/// A finger moves by whole pixels, and by at least one when it moves at all.
float WholePixels(float pixels) {
    return pixels == 0 ? 0 : std::copysign(std::max(1.0f, std::round(std::abs(pixels))), pixels);
}

/// The aim as a player's hand does it: a press in the cover, then the finger slid a few pixels at a time, watching the
/// screen, until what is wanted sits in the reticle. Nothing here moves the view but the pointer.
class AimTest : public tests::GameTest {
protected:
    void OpenAim() {
        Do(Format("down {0} {1}", kPress.x, kPress.y));
        Do("wait 0.7");
        m_finger = kPress;
    }

    void SlideBy(Vec2 pixels) {
        m_finger += pixels;
        Do(Format("move {0} {1}", m_finger.x, m_finger.y));
    }

    /// The target of that kind that `state` shows nearest the reticle, on the screen.
    std::optional<Vec2> Nearest(std::string_view kind = "enemy") {
        std::optional<Vec2> nearest;
        const Value targets = State("targets");
        for (const Value& target : targets.AsList()) {
            const Vec2 place(target["x"].AsFloat(), target["y"].AsFloat());
            if (target["kind"] != kind) continue;
            if (!nearest || glm::distance(place, Reticle()) < glm::distance(*nearest, Reticle())) nearest = place;
        }
        return nearest;
    }

    /// Slides the finger, in steps of a few pixels, looking after each, until the nearest target of that kind stays in
    /// the reticle.
    void BringNearestIntoReticle(std::string_view kind) {
        constexpr float kLongestStep = 6;
        constexpr float kClose = 5;
        for (int look = 0, steady = 0; look < 200 && steady < 3; ++look) {
            const std::optional<Vec2> target = Nearest(kind);
            ASSERT_TRUE(target) << "no " << kind << " left to aim at";
            const Vec2 error = *target - Reticle();
            steady = glm::length(error) < kClose ? steady + 1 : 0;
            const Vec2 step = glm::clamp(error * 0.15f, -kLongestStep, kLongestStep);
            if (steady == 0) SlideBy(Vec2(WholePixels(step.x), WholePixels(step.y)));
            // and looks again once the view has followed
            Do("wait 0.1");
        }
        ASSERT_LT(glm::distance(*Nearest(kind), Reticle()), kClose) << "the hand could not settle on the " << kind;
    }

    void BringNearestEnemyIntoReticle() { BringNearestIntoReticle("enemy"); }

    /// What the middle of the screen shows, where the reticle is drawn.
    static std::optional<engine::RaycastHit> UnderReticle() {
        const engine::SceneObject& view = engine::Camera::Main()->Object();
        return engine::Physics::Raycast({view.Position(), view.Forward()}, 1000);
    }

    /// The soldier whose outline the middle of the view is on, when it meets none of his limbs: the brackets frame him
    /// there, though nothing of him along the view's line could take a hit.
    static Ref<game::EnemyAdvancedContoller> SoldierOutlinedOnly() {
        const std::optional<engine::RaycastHit> seen = UnderReticle();
        if (!seen) return {};
        const auto soldier = seen->collider->GetComponentInParent<game::EnemyAdvancedContoller>();
        if (!soldier || seen->collider->GetComponent<game::AsBulletHiter>()) return {};
        const engine::SceneObject& view = engine::Camera::Main()->Object();
        for (const engine::RaycastHit& hit : engine::Physics::RaycastAll({view.Position(), view.Forward()}, 1000)) {
            const bool limb = hit.collider->GetComponent<game::AsBulletHiter>() &&
                              hit.collider->GetComponentInParent<game::EnemyAdvancedContoller>() == soldier;
            if (limb) return {};
        }
        return soldier;
    }

    /// The soldier whose outline the reticle is on, when the brackets say so.
    static Ref<game::EnemyAdvancedContoller> SoldierInTheBrackets() {
        const std::optional<engine::RaycastHit> seen = UnderReticle();
        const Ref<game::AimReticle> reticle = game::CameraManager::Instance()->aimReticle;
        if (!seen || reticle->crossHairFocus != game::AimReticle::CrossFocusState::Enemy) return {};
        return seen->collider->GetComponentInParent<game::EnemyAdvancedContoller>();
    }

    /// Edges the reticle sideways off the middle of a soldier a pixel at a time, resting on each, until it is on the
    /// margin of his outline.
    Ref<game::EnemyAdvancedContoller> EdgeOntoAnOutlinesMargin() {
        BringNearestEnemyIntoReticle();
        for (int step = 0; step < 40; ++step) {
            SlideBy({1, 0});
            Do("wait 0.15");
            if (const auto soldier = SoldierOutlinedOnly()) return soldier;
        }
        return {};
    }

    /// Releases, follows the rocket to its end and returns where it first struck something.
    std::optional<Vec3> ReleaseAndFollowTheRocket() {
        Do("up");
        Ref<game::AsBullet> rocket = engine::FindOfType<game::AsBullet>();
        EXPECT_TRUE(rocket) << "nothing was fired";
        std::optional<Vec3> struck;
        m_driver->RunUntil(
            [&] {
                if (rocket && rocket->hit.collider && !struck) struck = rocket->hit.point;
                return !rocket;
            },
            30);
        Do("wait 1");
        return struck;
    }

    /// Clears the waves ahead with a hand's rocket at the nearest soldier each time, until that many are left.
    void FightOnUntilWavesLeft(int waves) {
        for (int shot = 0; shot < 8 && State("wavesLeft").AsInt() > waves; ++shot) {
            OpenAim();
            BringNearestEnemyIntoReticle();
            Do("wait 0.35");
            ReleaseAndFollowTheRocket();
            Do("advance");
        }
        ASSERT_EQ(State("wavesLeft").AsInt(), waves);
    }

    /// Plays on to the cover of that level with that many waves left, opens the aim there and brings the nearest
    /// target of that kind into the reticle.
    void AimOnCoverAtTheNearest(int level, int wavesLeft, std::string_view kind) {
        StartAtLevel(level);
        Launch();
        Do("advance");
        FightOnUntilWavesLeft(wavesLeft);
        OpenAim();
        BringNearestIntoReticle(kind);
    }

    void PlayFirstCover(int level) {
        StartAtLevel(level);
        Launch();
        Do("advance");
        OpenAim();
    }

    /// Releases and checks that the rocket strikes what the middle of the view showed in the last frame drawn.
    void ExpectTheRocketWhereTheReticleIs() {
        const std::optional<engine::RaycastHit> seen = UnderReticle();
        ASSERT_TRUE(seen) << "the reticle is on the sky";
        const std::optional<Vec3> struck = ReleaseAndFollowTheRocket();
        ASSERT_TRUE(struck) << "the rocket struck nothing";
        EXPECT_THAT(*struck, tests::IsNear(seen->point, 1.5f))
            << "the reticle was on " << seen->collider->Object().Name();
    }

    Vec2 m_finger{0};
};

struct Cover {
    int level;
    const char* what;
};

// First covers: a zoomed aim at a rooftop, open aims over open ground and up a slope.
constexpr Cover kCovers[] = {{3, "the soldier on the white rooftop"},
                             {2, "the nearest soldier"},
                             {5, "the nearest soldier"},
                             {8, "the nearest soldier, up the slope"}};

TEST_F(AimTest, TheRocketKillsTheSoldierInTheReticleAtRelease) {
    for (const Cover& cover : kCovers) {
        SCOPED_TRACE(Format("level {0}, {1}", cover.level, cover.what));
        PlayFirstCover(cover.level);
        BringNearestEnemyIntoReticle();
        // The finger rests, as a hand does before it lets go.
        Do("wait 0.35");
        const std::optional<engine::RaycastHit> seen = UnderReticle();
        ASSERT_TRUE(seen);
        const Ref<game::EnemyAdvancedContoller> soldier =
            seen->collider->GetComponentInParent<game::EnemyAdvancedContoller>();
        ASSERT_TRUE(soldier) << "the reticle is on " << seen->collider->Object().Name();
        const Ref<game::DamageManager> health = soldier->GetComponent<game::DamageManager>();

        ExpectTheRocketWhereTheReticleIs();
        EXPECT_TRUE(!health || health->m_isDead) << "the soldier in the reticle lives";
    }
}

// The view still turns after the finger, so what counts is the frame on the screen when the finger lifts.
TEST_F(AimTest, ARocketLetGoInMidSlideGoesWhereTheReticleWasAtThatMoment) {
    for (const int level : {2, 5, 8}) {
        SCOPED_TRACE(Format("level {0}", level));
        PlayFirstCover(level);
        BringNearestEnemyIntoReticle();
        for (int step = 0; step < 3; ++step) SlideBy({12, -6});
        ExpectTheRocketWhereTheReticleIs();
    }
}

// The brackets take a soldier by his outline, which stands wider than his limbs. A release while they are green is a
// shot at him, wherever on the outline the reticle is.
TEST_F(AimTest, ARocketLetGoOnTheMarginOfASoldiersOutlineKillsHim) {
    for (const int level : {3, 22}) {
        SCOPED_TRACE(Format("level {0}", level));
        PlayFirstCover(level);
        const Ref<game::EnemyAdvancedContoller> soldier = EdgeOntoAnOutlinesMargin();
        ASSERT_TRUE(soldier) << "the reticle never came to rest on the margin of an outline";
        EXPECT_EQ(SoldierInTheBrackets(), soldier) << "the brackets are not green";
        const Ref<game::DamageManager> health = soldier->GetComponent<game::DamageManager>();
        ASSERT_TRUE(health);

        ReleaseAndFollowTheRocket();
        EXPECT_TRUE(health->m_isDead) << "the soldier in the brackets lives";
    }
}

// Past the first five levels a position asks for more than one rocket: the first one by hand, on the soldier nearest
// the reticle at the level's first cover, leaves part of that wave standing on two levels in three at least, and kills
// no more than two and a half of its soldiers on the whole.
TEST_F(AimTest, PastTheFirstLevelsAFirstRocketOnTheNearestSoldierLeavesMostOfTheFirstWavesStanding) {
    constexpr int kFirstLevel = 6;
    constexpr int kLastLevel = 30;
    constexpr int kLevels = kLastLevel - kFirstLevel + 1;
    int wavesStanding = 0;
    int killed = 0;
    std::string tally;
    for (int level = kFirstLevel; level <= kLastLevel; ++level) {
        SCOPED_TRACE(Format("level {0}", level));
        PlayFirstCover(level);
        BringNearestEnemyIntoReticle();
        Do("wait 0.35");
        const auto wave = game::EnemyManager::Instance()->EnemyComponents<game::DamageManager>();
        ReleaseAndFollowTheRocket();
        const auto kills = std::ranges::count_if(
            wave, [](Ref<game::DamageManager> soldier) { return !soldier || soldier->m_isDead || soldier->hp <= 0; });
        killed += static_cast<int>(kills);
        if (kills < std::ssize(wave)) ++wavesStanding;
        tally += Format(" {0}:{1}/{2}", level, kills, wave.size());
    }
    RecordProperty("killedOfTheFirstWave", tally);
    EXPECT_GE(3 * wavesStanding, 2 * kLevels) << "levels:kills/soldiers" << tally;
    EXPECT_LE(2 * killed, 5 * kLevels) << "levels:kills/soldiers" << tally;
}

/// Whether the brackets are in the enemy colour, as the player sees them.
bool BracketsShowAnEnemy() {
    const Ref<game::AimReticle> reticle = game::CameraManager::Instance()->aimReticle;
    return reticle->TRight->GetColor() == game::AimReticle::kTargetColor &&
           reticle->crossHairFocus == game::AimReticle::CrossFocusState::Enemy;
}

/// What part of a soldier the middle of the view meets first, if it meets one.
Ref<game::EnemyAdvancedContoller> SoldierUnderReticle() {
    const engine::SceneObject& view = engine::Camera::Main()->Object();
    const std::optional<engine::RaycastHit> seen = engine::Physics::Raycast({view.Position(), view.Forward()}, 1000);
    return seen ? seen->collider->GetComponentInParent<game::EnemyAdvancedContoller>() : nullptr;
}

// A hand passes the reticle across a soldier in rows a few pixels apart, a pixel at a time and resting only briefly:
// over his head, his weapon, his arms, his body, his legs and the margins of his outline, and off him. Wherever it
// rests, the brackets must tell whether a release there strikes him. The release is made at the first rest where they
// seem to disagree with what the reticle is on (white on some part of him, green beside him), and when there is none,
// at a green rest on him.
TEST_F(AimTest, TheBracketsTurnToTheEnemyColourExactlyWhereTheShotStrikesTheSoldier) {
    constexpr int kHalfWidth = 14;
    constexpr int kRows = 9;
    constexpr int kRowApart = 6;
    for (const int level : {2, 3, 5, 6, 8, 14, 22}) {
        SCOPED_TRACE(Format("level {0}", level));
        PlayFirstCover(level);
        BringNearestEnemyIntoReticle();
        const Vec2 start = m_finger - Vec2(kHalfWidth, kRows / 2 * kRowApart);

        Ref<game::EnemyAdvancedContoller> framed;
        bool doubtful = false;
        for (int row = 0; row < kRows && !doubtful; ++row) {
            SlideBy(start + Vec2(0, row * kRowApart) - m_finger);
            for (int step = 0; step <= 2 * kHalfWidth && !doubtful; ++step) {
                SlideBy({step == 0 ? 0 : 1, 0});
                Do("wait 0.05");
                const auto soldier = SoldierUnderReticle();
                doubtful = bool(soldier) != BracketsShowAnEnemy() && (soldier || framed);
                if (soldier) framed = soldier;
            }
        }
        if (!doubtful) {
            BringNearestEnemyIntoReticle();
            Do("wait 0.15");
            framed = SoldierUnderReticle();
        }
        ASSERT_TRUE(framed) << "the sweep never rested on a soldier";
        const bool green = BracketsShowAnEnemy();
        const std::string part = UnderReticle() ? UnderReticle()->collider->Object().Name() : "sky";
        const Ref<game::DamageManager> health = framed->GetComponent<game::DamageManager>();
        ASSERT_TRUE(health);

        ReleaseAndFollowTheRocket();
        EXPECT_EQ(health->m_isDead, green) << (green ? "green brackets on " : "white brackets on ") << part;
    }
}

/// Whether the brackets are in the explosives' colour, as the player sees them.
bool BracketsShowAnExplosive() {
    const Ref<game::AimReticle> reticle = game::CameraManager::Instance()->aimReticle;
    return reticle->TRight->GetColor() == game::AimReticle::kExplosiveColor &&
           reticle->crossHairFocus == game::AimReticle::CrossFocusState::Explosion;
}

/// What a release now would strike first.
std::optional<engine::RaycastHit> WhatTheShotStrikes() {
    const engine::SceneObject& view = engine::Camera::Main()->Object();
    return game::GunBehaviour::FirstReceiverAlong({view.Position(), view.Forward()});
}

/// The thing of that kind, by any of its parts, that a release now would strike first.
template <class Receiver>
Ref<Receiver> TheShotStrikes() {
    const auto struck = WhatTheShotStrikes();
    return struck ? struck->collider->GetComponentInParent<Receiver>() : nullptr;
}

/// Something to aim at on a cover: the level, how many waves are left on reaching the cover, and what it is.
struct OnCover {
    int level;
    int wavesLeft;
    const char* what;
};

// The explosive nearest the reticle as the aim opens on that cover: near ones, and far ones with soldiers standing
// around them, whose outlines the view passes on its way.
constexpr OnCover kExplosives[] = {{2, 1, "the barrel between the two soldiers on the far tank"},
                                   {4, 3, "a barrel near the first position"},
                                   {6, 1, "a fuel tank among the last position's soldiers"},
                                   {10, 4, "a barrel far down the valley"},
                                   {12, 2, "a fuel tank among the third position's soldiers"}};

// The brackets tell what a release sets off: on a barrel that the shot will strike they are in the explosives' colour,
// however far off it is and whoever stands around it.
TEST_F(AimTest, TheBracketsShowTheExplosiveThatTheShotSetsOffThoughSoldiersStandAroundIt) {
    for (const OnCover& explosive : kExplosives) {
        SCOPED_TRACE(Format("level {0}, {1}", explosive.level, explosive.what));
        AimOnCoverAtTheNearest(explosive.level, explosive.wavesLeft, "explosive");
        Do("wait 0.35");
        const Ref<game::ExplosionObjects> struck = TheShotStrikes<game::ExplosionObjects>();
        ASSERT_TRUE(struck) << "the shot would strike no explosive";
        EXPECT_TRUE(BracketsShowAnExplosive()) << "the brackets do not show the " << struck->Object().Name();

        const Vec3 aimedAt = WhatTheShotStrikes()->point;
        const std::optional<Vec3> hit = ReleaseAndFollowTheRocket();
        ASSERT_TRUE(hit) << "the rocket struck nothing";
        EXPECT_THAT(*hit, tests::IsNear(aimedAt, 1.5f)) << "the rocket missed the " << struck->Object().Name();
    }
}

// The enemy vehicle nearest the reticle as the aim opens on that cover.
constexpr OnCover kVehicles[] = {{5, 3, "the jeep at the first position"},
                                 {10, 3, "the tank at the second cover"},
                                 {19, 3, "the vehicle at the first position"}};

// An enemy vehicle is a target of the level, which the rocket destroys: the brackets show it as they show a soldier.
TEST_F(AimTest, TheBracketsShowAnEnemyVehicleInTheEnemyColour) {
    for (const OnCover& target : kVehicles) {
        SCOPED_TRACE(Format("level {0}, {1}", target.level, target.what));
        AimOnCoverAtTheNearest(target.level, target.wavesLeft, "vehicle");
        Do("wait 0.35");
        const Ref<game::Hit_Vehicle> vehicle = TheShotStrikes<game::Hit_Vehicle>();
        ASSERT_TRUE(vehicle) << "the shot would strike no vehicle";
        ASSERT_EQ(vehicle->_objectState, game::ObjectState::Enemy);
        EXPECT_TRUE(BracketsShowAnEnemy()) << "the brackets do not show the " << vehicle->Object().Name();

        const std::string name = vehicle->Object().Name();
        ReleaseAndFollowTheRocket();
        // what is left of it, if anything
        EXPECT_TRUE(!vehicle || vehicle->destroyed) << "the rocket left the " << name << " standing";
    }
}

// A tank's turret is a part of its own, above its body: the brackets show it as the tank it belongs to.
TEST_F(AimTest, TheBracketsShowATanksTurretAsTheTank) {
    AimOnCoverAtTheNearest(10, 3, "vehicle");
    const Ref<game::Hit_Vehicle> body = TheShotStrikes<game::Hit_Vehicle>();
    ASSERT_TRUE(body) << "the shot would strike no vehicle";
    for (int step = 0; step < 60 && TheShotStrikes<game::Hit_Vehicle>() == body; ++step) {
        SlideBy({0, -1});
        Do("wait 0.1");
    }
    const Ref<game::Hit_Vehicle> turret = TheShotStrikes<game::Hit_Vehicle>();
    ASSERT_TRUE(turret && turret != body) << "the reticle never came onto another part of the tank";
    Do("wait 0.35");
    EXPECT_TRUE(BracketsShowAnEnemy()) << "the brackets do not show the " << turret->Object().Name();
    ReleaseAndFollowTheRocket();
    EXPECT_TRUE(!body || body->destroyed) << "the rocket into the turret left the tank standing";
}

// The rocket flies the view's line, which runs beside the launcher and, on a cover where the view leans out, starts
// ahead of it. What the player sees must still leave the launcher's mouth, and must never sit on the eye.
TEST_F(AimTest, TheRocketIsSeenLeavingTheLauncherAndThenFliesItsLine) {
    // a scoped rooftop aim, and two open ones
    for (const int level : {3, 8, 22}) {
        SCOPED_TRACE(Format("level {0}", level));
        PlayFirstCover(level);
        BringNearestEnemyIntoReticle();
        Do("wait 0.35");
        const Vec3 mouth = game::GunHandle::Instance()->SelectedGun().MuzzlePoint->Position();
        Do("up");
        const Ref<game::AsBullet> rocket = engine::FindOfType<game::AsBullet>();
        ASSERT_TRUE(rocket && rocket->rotationObject) << "nothing was fired";
        const auto shell = [&] { return rocket->rotationObject->Object().Position(); };
        EXPECT_LT(glm::distance(shell(), mouth), 0.5f) << "the rocket is not drawn at the launcher as it goes";
        bool onItsLine = false;
        for (int frame = 0; frame < 96 && rocket && !rocket->hit.collider && !onItsLine; ++frame) {
            const engine::SceneObject& eye = engine::Camera::Main()->Object();
            ASSERT_GT(glm::distance(shell(), eye.Position()), 0.5f) << "the rocket fills the screen, frame " << frame;
            onItsLine = glm::distance(shell(), rocket->Object().Position()) < 0.01f;
            Do("wait 0.0208");
        }
        EXPECT_TRUE(onItsLine) << "the drawn rocket never joined the line it flies";
        Do("wait 3");
    }
}

// Covers differ in how far the aim zooms in, and the rifle's scope zooms further: the hand should not learn each.
TEST_F(AimTest, ASlideMovesThePictureAsFarWhateverTheZoom) {
    struct Aim {
        int level;
        const char* weapon;
    };
    std::optional<float> firstShift;
    for (const Aim& aim : {Aim{2, "Rocket"}, Aim{3, "Rocket"}, Aim{5, "Rocket"}, Aim{2, "Sniper"}}) {
        SCOPED_TRACE(Format("level {0}, {1}", aim.level, aim.weapon));
        StartAtLevel(aim.level);
        Launch();
        Do("advance");
        Do(Format("weapon {0}", aim.weapon));
        OpenAim();
        const std::optional<engine::RaycastHit> seen = UnderReticle();
        ASSERT_TRUE(seen);
        const auto onScreen = [&] { return engine::Camera::Main()->WorldToScreenPoint(seen->point).x; };
        const float before = onScreen();
        for (int step = 0; step < 4; ++step) SlideBy({5, 0});
        Do("wait 0.5");
        const float shift = before - onScreen();
        EXPECT_GT(shift, 20) << "the view hardly turned";
        if (!firstShift) firstShift = shift;
        // The view turns about the avatar's eye and not about the camera, which sits behind it or, zoomed, before it:
        // that much is left over.
        EXPECT_NEAR(shift, *firstShift, 0.2f * *firstShift) << "20 px of slide";
    }
}

/// How far the reticle's top right corner stands from its middle.
float ReticleSpread() {
    const auto corner = game::CameraManager::Instance()->aimReticle->TRight;
    return glm::length(corner->GetComponent<engine::RectTransform>()->AnchoredPosition());
}

TEST_F(AimTest, TheReticleSpreadsWhileTheFingerSlidesAndDrawsInWhenItRests) {
    struct Slide {
        Vec2 step;
        bool spreads;
    };
    for (const Slide& slide : {Slide{{8, 0}, true}, Slide{{0, -8}, true}, Slide{{-8, 0}, true}, Slide{{0, 8}, false}}) {
        SCOPED_TRACE(Format("a slide by {0} px across and {1} down", slide.step.x, slide.step.y));
        PlayFirstCover(2);
        const float resting = ReticleSpread();
        for (int step = 0; step < 6; ++step) SlideBy(slide.step);
        if (slide.spreads) {
            EXPECT_GT(ReticleSpread(), resting + 10);
        } else {
            EXPECT_NEAR(ReticleSpread(), resting, 0.5f);
        }
        Do("wait 1");
        EXPECT_NEAR(ReticleSpread(), resting, 1);
    }
}

}  // namespace
