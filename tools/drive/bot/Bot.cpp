/*
 * Brings the game from its menus into a level and fights that level, reading the scene and acting
 * through the pointer. Advance waits and presses buttons by turns until a fight is possible;
 * Autoplay then repeats TakeShot until the level is decided, and AwaitEndScreen presses on to the
 * result. A shot is planned for each enemy, and the plan of greatest worth is aimed and fired. The
 * finger may stay down from one attempt to the next, so code that goes back to buttons releases it
 * first.
 */
#include "tools/drive/bot/Bot.h"

#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/pointer/Pointer.h"
#include "game/combat/Tags.h"
#include "game/combat/avatar/FPSController.h"
#include "game/combat/receivers/Hit_Vehicle.h"
#include "game/combat/weapons/GunBehaviour.h"
#include "game/combat/weapons/GunHandle.h"
#include "game/combat/weapons/RocketGun.h"
#include "game/enemies/waves/EnemyManager.h"
#include "tools/drive/Driver.h"
#include "tools/drive/UiSurvey.h"
#include "tools/drive/bot/Targets.h"

#include <ranges>

namespace drive {
namespace {

using game::WeaponType;

// In real seconds; Advance and AwaitEndScreen each get this long.
constexpr float kAdvancePatience = 90;
constexpr float kLevelPatience = 600;
constexpr float kSecondsBetweenPresses = 0.25f;
/// How near a rocket may pass to what must not be hit.
constexpr float kSafeMargin = 1.2f;

/// What leads on without taking an offer, by the words in a button's name and in order of preference.
/// "ok" comes last, as a part of many a word: only a notice has it and nothing else.
constexpr std::array kWaysOn{"close", "decline", "deny",   "later", "nothanks", "lose", "retry", "continue",
                             "claim", "collect", "accept", "play",  "start",    "back", "skip",  "ok"};

bool IsOpen(std::string_view screen) {
    return std::ranges::count(OpenScreens(), screen) > 0;
}

// The search starts at the slash, so the screen's own name cannot match: "PlayMenu/Info" does not
// lead on by "play", while "Shop/CloseButton" does by "close".
bool LeadsOn(const ReachableButton& button, std::string_view word) {
    const std::string name = engine::ToLower(button.name);
    return !name.starts_with("topbar/") && name.find(word, name.find('/')) != std::string::npos;
}

int RoundsOf(WeaponType weapon) {
    return game::GunHandle::Instance()->WeaponDatas.at(weapon)->Clip;
}

bool MustNotBeHit(const engine::Collider& collider) {
    const auto vehicle = collider.GetComponent<game::Hit_Vehicle>();
    return collider.Object().HasTag(game::Tags::kAlly) ||
           (vehicle && vehicle->_objectState == game::ObjectState::Innocent);
}

// Sweeps a sphere from one point to the other and a margin beyond: over a distance of 10, it goes
// 11.2. One protected collider among all it touches is enough to refuse.
bool IsSafeForRocket(Vec3 from, Vec3 point) {
    const auto passed =
        engine::Physics::SphereCastAll({from, point - from}, kSafeMargin, glm::distance(from, point) + kSafeMargin);
    return std::ranges::none_of(passed, [](const engine::RaycastHit& hit) { return MustNotBeHit(*hit.collider); });
}

int CountEnemiesNear(Vec3 point) {
    return static_cast<int>(
        std::ranges::count_if(game::EnemyManager::Instance()->enemyList, [&](Ref<SceneObject> enemy) {
            // One unit inside the blast radius, so an enemy at the very rim is not counted on.
            return glm::distance(enemy->Position(), point) < game::RocketGun::kBlastRadius - 1;
        }));
}

// One candidate shot for each enemy. There is no least worth: a plan of 0 is still carried out
// when none is better.
struct Plan {
    Ref<SceneObject> target;
    WeaponType weapon = WeaponType::Rocket;
    /// The enemies it would kill.
    int worth = 0;
};

// Three enemies around the point of impact give a rocket worth 3. A lone one in sight gives a
// sniper shot worth 1 while that clip has a round. One hidden behind something gets a rocket if
// that is safe, even at worth 0.
Plan PlanFor(SceneObject& enemy) {
    const Vec3 eye = game::FPSController::Instance()->FPSmain->Position();
    const Vec3 point = AimPointOf(enemy);
    const auto first = game::GunBehaviour::FirstReceiverAlong({eye, point - eye});
    const bool inSight = first && first->collider->Object().IsUnder(enemy);
    const bool riflesWill = inSight && RoundsOf(WeaponType::Sniper) > 0;
    if (RoundsOf(WeaponType::Rocket) > 0 && IsSafeForRocket(eye, point)) {
        // Counted around what the line of fire meets first, which may be cover in front of the
        // enemy, as a rocket gets no further.
        const int worth = first ? CountEnemiesNear(first->point) : 0;
        // A rocket is kept for more than one; a lone soldier in sight takes a rifle round.
        if (worth > 1 || !riflesWill) return {enemy, WeaponType::Rocket, worth};
    }
    return {enemy, RoundsOf(WeaponType::Sniper) > 0 ? WeaponType::Sniper : WeaponType::Rocket, inSight ? 1 : 0};
}

bool IsCrosshairOnAlly() {
    const auto hit = game::GunBehaviour::FirstReceiverAlong(engine::Camera::Main()->ViewportPointToRay(Vec2(0.5f)));
    return hit && MustNotBeHit(*hit->collider);
}

}  // namespace

void Bot::Advance() {
    if (engine::Input::IsHeld(engine::Key::Pointer)) m_driver.PointerUp();
    // The middle of the screen must be clear of UI too, as the aim begins with a touch around it.
    const auto isReady = [] { return Hands::CanFight() && !engine::Pointer::ObjectAt(engine::Screen::Size() / 2.0f); };
    // The press is the loop's step, so it comes only after a wait of up to 0.25 seconds has not
    // brought readiness.
    for (const float deadline = Time::Real() + kAdvancePatience; !isReady(); PressOn()) {
        if (Time::Real() > deadline || engine::Application::IsQuitRequested()) {
            throw CommandError("found no way on to a cover from " + engine::Join(OpenScreens(), ", "));
        }
        if (m_driver.RunUntil(isReady, kSecondsBetweenPresses)) return;
    }
}

// Words make the outer loop, so preference outranks depth: a "close" farther back wins over a
// "play" in front. Among buttons with the same word, the reversed list gives the frontmost.
bool Bot::PressOn() {
    const std::vector<ReachableButton> buttons = ReachableButtons();
    for (const std::string_view word : kWaysOn) {
        for (const ReachableButton& button : std::views::reverse(buttons)) {
            if (LeadsOn(button, word)) return m_hands.Tap(button.name);
        }
    }
    return false;
}

Bot::Outcome Bot::Autoplay() {
    if (!Hands::CanFight()) Advance();
    Outcome outcome;
    for (const float deadline = Time::Real() + kLevelPatience; Hands::IsLevelUndecided(); m_driver.RunFrame()) {
        if (Time::Real() > deadline) throw CommandError("the level does not end");
        // CanFight also vouches that the enemy list is not empty, which TakeShot needs for its
        // remainder and its maximum.
        if (Hands::CanFight() && TakeShot()) ++outcome.shots;
    }
    // The level may be decided while the finger is still down from an aim, and tapping buttons
    // needs it up.
    if (engine::Input::IsHeld(engine::Key::Pointer)) m_driver.PointerUp();
    outcome.won = AwaitEndScreen();
    return outcome;
}

bool Bot::TakeShot() {
    std::vector<Plan> plans;
    for (const Ref<SceneObject> enemy : game::EnemyManager::Instance()->enemyList) plans.push_back(PlanFor(*enemy));
    // Among equals another each time, so that a shot that does not work is not tried for ever.
    std::ranges::rotate(plans, plans.begin() + m_attempts++ % std::ssize(plans));
    // Gives the first of equal maxima, so the rotation settles ties: worths 1, 1, 0 rotated by one
    // become 1, 0, 1, and the second enemy is chosen.
    const Plan plan = std::ranges::max(plans, {}, &Plan::worth);

    // A finger still down comes from an attempt that did not fire. Changing the weapon takes a tap
    // of its own, so such an attempt goes on with the weapon in hand.
    if (!engine::Input::IsHeld(engine::Key::Pointer) && !m_hands.Select(plan.weapon)) return false;
    m_hands.AimAt(plan.target);
    // Lifting the finger is what fires, so with an ally under the crosshair it stays down and the
    // next attempt aims on from there.
    return !IsCrosshairOnAlly() && m_hands.Fire();
}

bool Bot::AwaitEndScreen() {
    const auto hasEnded = [] { return IsOpen("Victory") || IsOpen("Defeat"); };
    // The wait comes before the press, so an end screen that is already open is not tapped away.
    for (const float deadline = Time::Real() + kAdvancePatience;
         !m_driver.RunUntil(hasEnded, kSecondsBetweenPresses);) {
        if (Time::Real() > deadline) throw CommandError("neither the victory nor the defeat screen opens");
        PressOn();  // the request for a rating comes first
    }
    return IsOpen("Victory");
}

}  // namespace drive
