/*
 * Holds one built level to the rules that its fights and its path depend on. CheckLevel finds the
 * wave controller and the path; CheckWaves turns the waves into a number of stopping covers, and
 * CheckPath compares the path with it. The end of the path and the lines of fire are then measured
 * from positions in the same tree, with each wave paired to its cover by index. Colliders,
 * spawners, props and damage keepers are checked afterwards, even where the controller or the path
 * is absent. Nothing is returned: each broken rule becomes a fault in the shared report.
 */
#include "engine/assets/TreeBuilder.h"
#include "engine/path/WaypointPath.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/world/Scatter.h"
#include "engine/render/world/Terrain.h"
#include "game/combat/Tags.h"
#include "game/combat/avatar/Cover.h"
#include "game/combat/hazards/ExplosionObjects.h"
#include "game/combat/projectile/AsBullet.h"
#include "game/combat/receivers/Hit_Ally.h"
#include "game/combat/receivers/SoldierReceivers.h"
#include "game/enemies/covers/WPBehaviour.h"
#include "game/enemies/soldiers/DamageManager.h"
#include "game/enemies/soldiers/EnemyAdvancedContoller.h"
#include "game/enemies/waves/EnemySpawner.h"
#include "game/flow/levels/EndOfLine.h"
#include "game/flow/levels/EnemyController.h"
#include "game/flow/levels/LevelBehaviour.h"
#include "tools/check/Rules.h"

namespace check {
namespace {

using engine::Collider;
using game::AsBulletHiter;
using game::Cover;
using game::EnemySpawner;

// Exclusive: a walk of exactly one second is still a fault.
constexpr float kLeastSecondsBetweenStops = 1;
// Both bounds are inclusive, so 2 and 4 waves pass.
constexpr size_t kFewestWaves = 2;
constexpr size_t kMostWaves = 4;
/// Where the avatar's eye is above a cover, and the height on a soldier that a shot is aimed at.
constexpr float kEyeHeight = 1.6f;
constexpr float kAimHeight = 1;
/// The height of the avatar's waist above the waypoint he walks to.
constexpr float kWaistHeight = 1;
/// How finely a line of fire is followed.
constexpr float kBlockStep = 0.25f;

// Builds the soldier as a tree of its own and destroys it after the checks. This happens again for
// each spawner that names the template, and a fault gives the soldier's path, not the spawner's.
void CheckSoldier(const Template& source, Report& report) {
    SceneObject& soldier = engine::TreeBuilder::Build(source);
    // Both are looked up on the root itself, while the receivers below may sit anywhere in the
    // tree.
    const bool hasKeeper = soldier.GetComponent<game::DamageManager>() && soldier.GetComponent<Collider>();
    report.Require(hasKeeper, soldier, "needs a collider beside his damage keeper");
    const auto bodies = AllUnder<game::Hit_Body>(soldier);
    // The test for an empty list must come first, as front() needs an element. With several
    // bodies, the tag of the first one found decides.
    const bool isHuman = !bodies.empty() && bodies.front()->Object().HasTag(game::Tags::kHuman);
    report.Require(isHuman && !AllUnder<game::Hit_Head>(soldier).empty(), soldier,
                   "needs \"Human\" body and head receivers");
    engine::DestroyImmediate(soldier);
}

// Asks only the spawner on the wave's own object, not those below it. A wave without one counts as
// holding no ally.
bool HoldsAlly(const SceneObject& wave) {
    const auto own = wave.GetComponent<EnemySpawner>();
    return own && own->HoldsAlly();
}

/// Returns how many covers the waves are fought from.
int CheckWaves(const Controller::EnemyController& controller, Report& report) {
    const size_t waves = controller.enemyPosList.size();
    report.Require(waves >= kFewestWaves && waves <= kMostWaves,
                   Format("has {0} waves, where a level has {1} to {2}", waves, kFewestWaves, kMostWaves));
    int covers = 0;
    bool staysInCover = false;
    for (const Ref<SceneObject> wave : controller.enemyPosList) {
        auto spawners = AllUnder<EnemySpawner>(*wave);
        // Spawners without a template are dropped first, so a wave that has nothing else counts as
        // empty, and CheckSoldier below is not handed an unset template.
        std::erase_if(spawners, [](Ref<EnemySpawner> spawner) { return !spawner->EnemyTemplate; });
        report.Require(!spawners.empty(), *wave, "has no spawner with a template, so it could never end");
        for (const Ref<EnemySpawner> spawner : spawners) CheckSoldier(spawner->EnemyTemplate, report);

        // The exchange returns what the wave before left and stores this wave's answer for the
        // next one. A wave that follows an ally's adds no cover: plain, ally, plain, plain counts
        // 1, 2, 2, 3.
        if (!std::exchange(staysInCover, HoldsAlly(*wave))) ++covers;
    }
    return covers;
}

// Follows the waypoints in order, adding up the walking time and counting the stops. A waypoint
// without a wired cover or a speed ends the check at once, since the next leg would need that
// cover, and the number of stops is then not compared.
void CheckPath(SceneObject& path, int coversNeeded, Report& report) {
    int stops = 0;
    float secondsSinceStop = 0;
    Ref<Cover> previous;
    for (SceneObject* waypoint : path.Children()) {
        const auto cover = waypoint->GetComponent<Cover>();
        if (!report.Require(cover && !cover->eventCover.IsEmpty(), *waypoint, "needs a Cover wired to CoverInitiate"))
            return;
        // The leg to the next waypoint is divided by this speed, so zero must not get past here.
        if (!report.Require(cover->Speed > 0, *waypoint, "needs a Speed")) return;
        // There is no previous cover at the first waypoint alone, so this rule concerns only the
        // start of the path.
        report.Require(previous || !cover->CoverStop, *waypoint, "must be a passing cover, for the start menu");
        // A leg is walked at the speed of the cover it leaves: from one with Speed 4, a waypoint 6
        // units on adds 1.5 seconds.
        if (previous)
            secondsSinceStop += glm::distance(previous->Object().Position(), waypoint->Position()) / previous->Speed;
        if (cover->CoverStop) {
            // The exchange restarts the time whether or not the rule holds. Passing covers leave
            // it running, so legs of 0.6 and 0.7 seconds with one between them make 1.3, which is
            // enough. For the first stop the time runs from the start of the path.
            report.Require(std::exchange(secondsSinceStop, 0.0f) > kLeastSecondsBetweenStops, *waypoint,
                           "is no more than a second's walk from the stop before it");
            ++stops;
        }
        previous = cover;
    }
    report.Require(stops == coversNeeded,
                   Format("has {0} stopping covers, but its waves need {1}", stops, coversNeeded));
}

/// Whether a point lies in a box, as the box stands before anything moves.
bool Holds(const engine::BoxCollider& box, Vec3 point) {
    // The point is taken into the box's own axes, so a turned or scaled box is still measured
    // along its edges. With a size of 4 on an axis, offsets from -2 to 2 from the centre are
    // inside, faces included.
    const Vec3 local = box.Object().InverseTransformPoint(point) - box.Center();
    return glm::all(glm::lessThanEqual(glm::abs(local), box.Size() / 2.0f));
}

/// Waves that outnumber the covers send the avatar on from the last of them: that walk must end in the trigger that
/// loses the level, as the mover stops at the path's last waypoint.
void CheckPathEnd(SceneObject& path, SceneObject& level, Report& report) {
    const auto ends = AllUnder<Controller::EndOfLine>(level);
    // An empty path leaves only after the number of triggers has been checked, and it has to
    // leave, because back() below needs a waypoint.
    if (!report.Require(ends.size() == 1, "needs one EndOfLine, at the end of the path") || path.Children().empty())
        return;
    const auto trigger = ends.front()->GetComponent<engine::BoxCollider>();
    if (!report.Require(trigger && trigger->IsTrigger(), ends.front()->Object(), "needs a trigger box")) return;
    const SceneObject& end = *path.Children().back();
    const auto cover = end.GetComponent<Cover>();
    report.Require(cover && !cover->CoverStop, end,
                   "ends the path, so it must be a passing cover, where a walk on from the last stop goes");
    // The waist is tested, not the feet: for a waypoint at height 0, the point at height 1 must
    // lie in the box.
    report.Require(Holds(*trigger, end.Position() + Vec3(0, kWaistHeight, 0)), end,
                   "ends the path outside the EndOfLine, so a walk on from the last stop would never end");
}

/// The stopping cover that each wave is fought from, in the order of the waves: a hostage's wave keeps the avatar for
/// the next. Empty where the path has fewer stops than the waves need, which `CheckPath` reports.
std::vector<const SceneObject*> CoversOfWaves(const Controller::EnemyController& controller, SceneObject& path) {
    std::vector<const SceneObject*> stops;
    for (const SceneObject* waypoint : path.Children()) {
        const auto cover = waypoint->GetComponent<Cover>();
        // Waypoints without a cover are passed over here, as CheckPath already reports them.
        if (cover && cover->CoverStop) stops.push_back(waypoint);
    }
    std::vector<const SceneObject*> covers;
    size_t stop = 0;
    bool staysInCover = false;
    for (const Ref<SceneObject> wave : controller.enemyPosList) {
        // Goes on to the next stop except for the first wave and for one that follows an ally's.
        // Waves plain, ally, plain, plain with stops A, B, C give A, B, B, C. The exchange stands
        // first in the condition so that it also runs for the first wave. This must stay in step
        // with the count in CheckWaves.
        if (!std::exchange(staysInCover, HoldsAlly(*wave)) && !covers.empty()) ++stop;
        // Giving up the whole list, not a part of it, means that a result with any entries has one
        // for each wave, so the caller can index both lists alike.
        if (stop >= stops.size()) return {};
        covers.push_back(stops[stop]);
    }
    return covers;
}

/// A scattered model's box, in its own axes.
struct Obstacle {
    // Worded as a phrase, since it goes straight into the text of a fault.
    std::string name;
    engine::Mat4 toLocal;
    engine::Bounds bounds;

    // Testing in the model's axes keeps the box tight around a turned model, where a box along the
    // world's axes would have to grow.
    bool Holds(Vec3 point) const { return bounds.Contains(Vec3(toLocal * engine::Vec4(point, 1))); }
};

/// What the region strews over the ground: only a picture, but one that hides whoever stands behind it.
std::vector<Obstacle> ScatteredObstacles(SceneObject& level, const engine::Terrain& ground) {
    std::vector<Obstacle> obstacles;
    for (const Ref<engine::Scatter> scatter : AllUnder<engine::Scatter>(level)) {
        for (const engine::Scatter::Placement& placement : scatter->Placements(&ground)) {
            // The fourth column of the matrix holds the translation, so this is where the model
            // stands in the level.
            const Vec3 at(placement.matrix[3]);
            obstacles.push_back({Format("what {0} strews at ({1:F0}, {2:F0})", scatter->Object().Path(), at.x, at.z),
                                 glm::inverse(placement.matrix), (*placement.model)->GetMesh().bounds});
        }
    }
    return obstacles;
}

/// What first stands between `from` and `to`, and how far on, if anything does.
std::optional<std::string> FirstBlockBetween(const engine::Terrain& ground, std::span<const Obstacle> obstacles,
                                             Vec3 from, Vec3 to) {
    const float length = glm::distance(from, to);
    for (float along = kBlockStep; along < length; along += kBlockStep) {
        const Vec3 point = glm::mix(from, to, along / length);
        // The ground is asked before the obstacles, so it is the one named where both block the
        // same point. A point exactly at the ground's height is not blocked.
        if (ground.SampleHeight(point) > point.y) return Format("the ground, {0:F1} on", along);
        const auto obstacle = std::ranges::find_if(obstacles, [&](const Obstacle& each) { return each.Holds(point); });
        if (obstacle != obstacles.end()) return Format("{0}, {1:F1} on", obstacle->name, along);
    }
    return std::nullopt;
}

/// From each stopping cover the avatar must see, and reach with a rocket, every soldier of the waves fought from it.
void CheckLinesOfFire(const Controller::EnemyController& controller, SceneObject& path, SceneObject& level,
                      Report& report) {
    const auto grounds = AllUnder<engine::Terrain>(level);
    const std::vector<const SceneObject*> covers = CoversOfWaves(controller, path);
    // Without a terrain, or without a stop for each wave, no line is followed and no fault is
    // noted here.
    if (grounds.empty() || covers.empty()) return;
    // Worked out once, because the same obstacles serve for the lines from all the covers. The
    // first terrain found is the ground for all of them.
    const std::vector<Obstacle> obstacles = ScatteredObstacles(level, *grounds.front());
    for (size_t index = 0; index < covers.size(); ++index) {
        const Vec3 eye = covers[index]->Position() + Vec3(0, kEyeHeight, 0);
        for (const Ref<EnemySpawner> spawner : AllUnder<EnemySpawner>(*controller.enemyPosList[index])) {
            // No soldier would stand here, so there is nobody to aim at.
            if (!spawner->EnemyTemplate) continue;
            const Vec3 aim = spawner->Object().Position() + Vec3(0, kAimHeight, 0);
            const auto block = FirstBlockBetween(*grounds.front(), obstacles, eye, aim);
            // The message is put together even when the line is clear, so the block may be empty
            // here and needs a fallback.
            report.Require(!block, spawner->Object(),
                           Format("is hidden from {0} by {1}: level the field between them with an area of the "
                                  "terrain, which also keeps the scatter off it",
                                  covers[index]->Path(), block.value_or("")));
        }
    }
}

/// A blast that reaches a collider kills whoever hangs below its object, however far he stands.
void CheckSpawnerHold(const EnemySpawner& spawner, const SceneObject& level, Report& report) {
    // Climbs from the spawner's parent and stops short of the level's root. Neither the spawner's
    // own object nor the root is asked for colliders.
    for (const SceneObject* holder = spawner.Object().Parent().Get(); holder && holder != &level;
         holder = holder->Parent().Get()) {
        const bool isSolid = std::ranges::any_of(holder->GetComponents<Collider>(),
                                                 [](const Ref<Collider> collider) { return !collider->IsTrigger(); });
        // The nearest solid holder is named, and one fault for each spawner is enough.
        if (!report.Require(!isSolid, spawner.Object(), "hangs below " + holder->Path() + ", which has a collider"))
            return;
    }
}

void CheckCollider(const Collider& collider, Report& report) {
    const SceneObject& object = collider.Object();
    const bool hasReceiver = static_cast<bool>(object.GetComponent<AsBulletHiter>());
    // The mask is read as the layers that a projectile does meet, whatever its name suggests: a
    // layer it contains counts as met.
    const bool isMet = game::AsBullet::kIgnoreWalkThru.Contains(object.Layer());
    const bool isFixture = !collider.IsTrigger() && !object.GetComponentInParent<engine::Rigidbody>();
    // Reads as "a fixture on a layer that projectiles meet must have a receiver". Triggers,
    // colliders carried by a Rigidbody and objects on other layers pass without one.
    report.Require(hasReceiver || !isFixture || !isMet, object, "has no hit receiver, so rockets pass through it");
    // A trigger may want contacts alone, as the zone under a hanging load does.
    report.Require(!hasReceiver || isMet || collider.IsTrigger(), object, "is on a layer that projectiles ignore");
    if (object.HasTag(game::Tags::kAlly)) {
        report.Require(static_cast<bool>(object.GetComponent<game::Hit_Ally>()), object, "needs Hit_Ally");
    }
    if (object.HasTag(game::Tags::kMoneyChest)) {
        report.Require(object.GetComponents<Collider>().size() == 1, object,
                       "must have one collider, or it pays twice");
    }
}

void CheckExplosive(const game::ExplosionObjects& prop, Report& report) {
    const SceneObject& object = prop.Object();
    // A prop without the tag is held to neither of the rules below.
    if (!object.HasTag(game::Tags::kExplosionObject)) return;
    report.Require(prop.radius > 0 && prop.radiusexp > 0 && prop.explosionPower > 0, object,
                   "needs radius, radiusexp and explosionPower");
    report.Require(!object.GetComponentInParent<engine::PathMover>(), object,
                   "cannot ride a vehicle: it is moved under the level");
}

}  // namespace

void CheckLevel(SceneObject& level, Report& report) {
    const auto waves = AllUnder<Controller::EnemyController>(level);
    const auto paths = AllUnder<game::WPBehaviour>(level);
    report.Require(static_cast<bool>(level.GetComponent<Behaviours::LevelBehaviour>()),
                   "needs Level or BonusLevel on its root");
    // The checks inside take the front of both lists, so they run only where there is exactly one
    // of each.
    if (report.Require(waves.size() == 1 && paths.size() == 1, "needs one EnemyController and one path")) {
        // CheckWaves runs first, as an argument, so the faults of the waves stand before those of
        // the path.
        CheckPath(paths.front()->Object(), CheckWaves(*waves.front(), report), report);
        CheckPathEnd(paths.front()->Object(), level, report);
        CheckLinesOfFire(*waves.front(), paths.front()->Object(), level, report);
    }
    for (const auto collider : AllUnder<Collider>(level)) CheckCollider(*collider, report);
    for (const auto spawner : AllUnder<EnemySpawner>(level)) CheckSpawnerHold(*spawner, level, report);
    for (const auto prop : AllUnder<game::ExplosionObjects>(level)) CheckExplosive(*prop, report);
    for (const auto keeper : AllUnder<game::DamageManager>(level)) {
        // An EnemyAdvancedContoller on the same object excuses the keeper from the tag.
        report.Require(keeper->Object().HasTag("Target") || keeper->GetComponent<game::EnemyAdvancedContoller>(),
                       keeper->Object(), "has a damage keeper, so it must be tagged \"Target\"");
    }
}

}  // namespace check
