#include "engine/core/Screen.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "game/combat/weapons/GunBehaviour.h"
#include "game/combat/weapons/GunHandle.h"
#include "game/enemies/soldiers/DamageManager.h"
#include "game/enemies/soldiers/EnemyAdvancedContoller.h"
#include "game/enemies/waves/EnemyManager.h"
#include "tests/support/GameTest.h"

namespace {

using engine::Ref;
using engine::SceneObject;
using engine::Vec2;
using game::EnemyAdvancedContoller;

/// The eleventh level: two waves, then guards on either side of a hostage, an armoured one among them, fought from
/// the same cover as the last wave and so after the level has woken.
constexpr int kLevel = 11;
constexpr int kWavesFromTheCaptives = 2;

/// Where a round is aimed, and the armour that it must knock off.
struct Aim {
    const char* part;
    const char* armour;
};

/// Its guards, played with the rifle and aimed by hand, as a player must aim around a hostage.
class ArmourTest : public tests::GameTest {
protected:
    void PlayToTheCaptives() {
        StartAtLevel(kLevel);
        Launch();
        Do("advance");
        for (int shot = 0; shot < 8 && State("wavesLeft").AsInt() > kWavesFromTheCaptives; ++shot) Shoot("enemy");
        ASSERT_EQ(State("wavesLeft"), kWavesFromTheCaptives);
        Do("until player=Idle 20");
        Do("weapon Sniper");
        const auto firing = [] { return ArmouredGuard() && ArmouredGuard()->_enemyState == game::EnemyStates::OnFire; };
        ASSERT_TRUE(m_driver->RunUntil(firing, 10)) << "the captives' guards should be awake and firing";
    }

    static Ref<EnemyAdvancedContoller> ArmouredGuard() {
        for (const auto soldier : game::EnemyManager::Instance()->SoldiersOnFoot()) {
            if (soldier && soldier->enemyType == game::EnemyType::ArmoredEnemy) return soldier;
        }
        return {};
    }

    /// Where a player sees that part of him.
    static Vec2 OnScreen(const SceneObject& part) {
        const auto collider = part.GetComponent<engine::Collider>();
        const engine::Vec3 seen = engine::Camera::Main()->WorldToScreenPoint(collider->WorldBounds().Center());
        return {seen.x, engine::Screen::Size().y - seen.y};
    }

    /// A press in the cover, then the finger slid a few whole pixels at a time, watching the screen, until the part
    /// sits in the reticle; a rest, and the finger lifts.
    void FireByHandAt(const Ref<SceneObject>& part) {
        constexpr float kLongestStep = 6;
        constexpr float kClose = 5;
        const Vec2 reticle = engine::Screen::Size() / 2.0f;
        Vec2 finger{270, 700};
        Do(Format("down {0} {1}", finger.x, finger.y));
        Do("wait 0.7");
        for (int look = 0, steady = 0; look < 300 && steady < 3; ++look) {
            ASSERT_TRUE(part);
            const Vec2 error = OnScreen(*part) - reticle;
            steady = glm::length(error) < kClose ? steady + 1 : 0;
            const Vec2 step = glm::round(glm::clamp(error * 0.15f, -kLongestStep, kLongestStep));
            if (steady == 0) finger += glm::sign(step) * glm::max(glm::abs(step), Vec2(1));
            Do(Format("move {0} {1}", finger.x, finger.y));
            Do("wait 0.1");
        }
        ASSERT_LT(glm::distance(OnScreen(*part), reticle), kClose) << "the hand could not settle on " << part->Name();
        Do("wait 0.35");
        const auto ready = [] { return game::GunHandle::Instance()->SelectedGun().IsReadyToFire(); };
        ASSERT_TRUE(m_driver->RunUntil(ready, 5));
        const int rounds = Rounds("Sniper");
        Do("up");
        ASSERT_EQ(Rounds("Sniper"), rounds - 1) << "nothing was fired";
        Do("wait 0.5");
    }

    void ExpectTwoRoundsFor(const Aim& aim) {
        const Ref<SceneObject> guard = ArmouredGuard()->Object();
        const Ref<game::DamageManager> health = guard->GetComponent<game::DamageManager>();
        const Ref<SceneObject> part = guard->FindDescendant(aim.part);
        const Ref<SceneObject> armour = guard->FindDescendant(aim.armour);

        FireByHandAt(part);
        ASSERT_FALSE(health->m_isDead);
        EXPECT_EQ(health->hp, 100) << "the armour took the round";
        ASSERT_TRUE(armour);
        EXPECT_FALSE(armour->IsUnder(*guard)) << "and fell off";
        EXPECT_TRUE(armour->GetComponent<engine::Rigidbody>());

        // He is back on his feet.
        Do("wait 4");
        FireByHandAt(part);
        EXPECT_TRUE(health->m_isDead);
        EXPECT_EQ(State("errors"), 0);
    }
};

TEST_F(ArmourTest, AnAwakeGuardLosesHisArmourToTheFirstRoundAndFallsToTheSecond) {
    for (const Aim aim : {Aim{"Spine", "ChestPlate"}, Aim{"Head", "Helmet"}}) {
        SCOPED_TRACE(Format("aimed at the {0}", aim.part));
        PlayToTheCaptives();
        ExpectTwoRoundsFor(aim);
    }
}

}  // namespace
