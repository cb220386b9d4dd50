// Walks every level's path, the space behind its covers, the place of the last blast's camera and the path's end with
// real physics, as the level stands when it opens, and measures the blasts that one shot sets off against its waves.
#include "engine/path/PathMover.h"
#include "engine/path/WaypointPath.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/Physics.h"
#include "game/combat/Tags.h"
#include "game/combat/avatar/Cover.h"
#include "game/combat/hazards/Breakable.h"
#include "game/combat/hazards/ExplosionObjects.h"
#include "game/combat/receivers/Hit_Ally.h"
#include "game/combat/receivers/Hit_Car.h"
#include "game/combat/receivers/Hit_Vehicle.h"
#include "game/combat/receivers/PropReceivers.h"
#include "game/combat/weapons/RocketGun.h"
#include "game/enemies/covers/WPBehaviour.h"
#include "game/enemies/flight/FlightAI.h"
#include "game/enemies/soldiers/DamageManager.h"
#include "game/enemies/waves/EnemySpawner.h"
#include "game/flow/levels/EndOfLine.h"
#include "game/flow/levels/EnemyController.h"
#include "game/flow/levels/LevelBehaviour.h"
#include "game/flow/levels/LevelManager.h"
#include "tests/support/GameTest.h"

namespace {

using engine::Physics;
using Move = game::Cover::AnimationType;

/// The avatar's body, above the knees and up to the shoulders, as spheres moved along the walk, which may go up stairs.
constexpr std::array kBodyHeights{0.9f, 1.5f};
constexpr float kBodyRadius = 0.25f;
/// The moves in which the avatar keeps to the ground; in the others he clears what is low.
const std::set kGroundMoves{Move::Stop,      Move::Idle,        Move::Walk,       Move::Run,
                            Move::UpStairs,  Move::CrouchWalk,  Move::SlowWalk,   Move::BalanceWalk,
                            Move::ProneWalk, Move::StopLooking, Move::StopCrouch, Move::StopProne};
/// The cover's camera stands this far behind the avatar, away from the wave, and this high above his feet.
constexpr float kCameraDistance = 7;
constexpr float kCameraHeight = 3.2f;
constexpr float kHeadHeight = 1.6f;
/// The finishing blast's camera starts this far back towards the cover, to the right and above the impact.
constexpr float kHitCameraDistance = 21;
constexpr Vec3 kHitCameraOffset{5, 4.5f, 0};
constexpr float kCameraRadius = 0.5f;
/// The trigger that loses the level lies this far past the last cover, ahead of it, where a walk on leads.
constexpr float kNearestEnd = 2;
constexpr float kFarthestEnd = 5;
/// A soldier's keeper stands in a capsule this tall and this wide, from his feet.
constexpr float kSoldierHeight = 1.85f;
constexpr float kSoldierRadius = 0.35f;
/// The first levels, where one blast may still settle a wave.
constexpr size_t kGentleLevels = 5;
/// A rocket's blast kills, at any strength, every soldier whose keeper it overlaps, and so reaches that far from the
/// upright axis of one.
constexpr float kRocketKills = game::RocketGun::kBlastRadius + kSoldierRadius;
/// The avatar standing in a cover.
constexpr Vec3 kStandingAvatar{0.8f, 1.8f, 0.8f};

std::string ToString(Vec3 point) {
    return Format("({0:F1}, {1:F1}, {2:F1})", point.x, point.y, point.z);
}

bool Overlap(const engine::Bounds& a, const engine::Bounds& b) {
    return glm::all(glm::lessThan(a.min, b.max)) && glm::all(glm::lessThan(b.min, a.max));
}

/// What stands in the way: not the ground, a soldier, a vehicle or whatever else falls before the avatar passes, or the
/// avatar. A loose prop counts, as the rifle leaves it standing.
bool IsFixture(const engine::Collider& collider) {
    const SceneObject& object = collider.Object();
    return !collider.IsTrigger() && !object.GetComponentInParent<engine::TerrainCollider>() &&
           !object.GetComponentInParent<game::Cover>() && !object.GetComponentInParent<game::DamageManager>();
}

std::optional<std::string> FirstFixtureBetween(Vec3 from, Vec3 to, float radius) {
    const Vec3 along = to - from;
    for (const engine::RaycastHit& hit : Physics::SphereCastAll({from, along}, radius, glm::length(along),
                                                                Physics::kDefaultRayMask, engine::Triggers::Ignore)) {
        if (IsFixture(*hit.collider)) return Format("{0}, {1:F1} on", hit.collider->Object().Path(), hit.distance);
    }
    return std::nullopt;
}

std::optional<std::string> FirstFixtureAround(Vec3 point, float radius) {
    for (const Ref<engine::Collider> collider : Physics::OverlapSphere(point, radius, {}, engine::Triggers::Ignore)) {
        if (IsFixture(*collider)) return collider->Object().Path();
    }
    return std::nullopt;
}

class LevelLayoutTest : public tests::GameTest {
protected:
    static SceneObject& Level() { return Managers::LevelManager::Instance()->CurrentLevel->Object(); }

    /// The waves that each stopping cover is fought against: a hostage's wave keeps the avatar for the next.
    static std::vector<Ref<SceneObject>> WavesOfCovers() {
        std::vector<Ref<SceneObject>> waves;
        bool staysInCover = false;
        for (const Ref<SceneObject> wave :
             Level().GetComponentInChildren<Controller::EnemyController>()->enemyPosList) {
            const auto own = wave->GetComponent<game::EnemySpawner>();
            if (!std::exchange(staysInCover, own && own->HoldsAlly())) waves.push_back(wave);
        }
        return waves;
    }

    static void ExpectClearWalk(std::span<SceneObject* const> waypoints) {
        for (size_t index = 1; index < waypoints.size(); ++index) {
            const auto& from = *waypoints[index - 1]->GetComponent<game::Cover>();
            const bool leaps = !kGroundMoves.contains(from.CoverStop ? from.StartAnimaton : from.IntermediateAnimation);
            for (const float height : leaps ? std::span(kBodyHeights).last(1) : std::span(kBodyHeights)) {
                const Vec3 up(0, height, 0);
                const auto wall = FirstFixtureBetween(waypoints[index - 1]->Position() + up,
                                                      waypoints[index]->Position() + up, kBodyRadius);
                EXPECT_FALSE(wall) << "the walk to " << waypoints[index]->Path() << " passes through " << *wall;
            }
        }
    }

    static void ExpectClearCoverViews(std::span<SceneObject* const> waypoints) {
        const std::vector<Ref<SceneObject>> waves = WavesOfCovers();
        size_t stop = 0;
        for (const SceneObject* waypoint : waypoints) {
            if (!waypoint->GetComponent<game::Cover>()->CoverStop || stop >= waves.size()) continue;
            Vec3 away = waypoint->Position() - waves[stop++]->Position();
            away.y = 0;
            const Vec3 head = waypoint->Position() + Vec3(0, kHeadHeight, 0);
            const Vec3 camera =
                waypoint->Position() + glm::normalize(away) * kCameraDistance + Vec3(0, kCameraHeight, 0);
            const auto wall = FirstFixtureBetween(head, camera, kBodyRadius);
            EXPECT_FALSE(wall) << "the cover view of " << waypoint->Path() << " is blocked by " << *wall;
        }
    }

    /// Any soldier of the last wave may fall to the level's last rocket, which is watched from beside its path.
    static void ExpectClearHitCameras(const SceneObject& lastCover) {
        const Vec3 eye = lastCover.Position() + Vec3(0, kHeadHeight, 0);
        const Ref<SceneObject> lastWave =
            Level().GetComponentInChildren<Controller::EnemyController>()->enemyPosList.back();
        for (const auto spawner : lastWave->GetComponentsInChildren<game::EnemySpawner>(engine::Include::Inactive)) {
            if (!spawner->EnemyTemplate) continue;
            const Vec3 impact = spawner->Object().Position() + Vec3(0, 1, 0);
            const Vec3 ahead = glm::normalize(impact - eye);
            const Vec3 right = glm::normalize(glm::cross(Vec3(0, 1, 0), ahead));
            const Vec3 camera =
                impact - ahead * kHitCameraDistance + right * kHitCameraOffset.x + Vec3(0, kHitCameraOffset.y, 0);
            const auto wall = FirstFixtureAround(camera, kCameraRadius);
            EXPECT_FALSE(wall) << "the last blast on " << spawner->Object().Path() << " is watched from inside "
                               << *wall;
        }
    }

    /// The stopping cover that the level's last wave is fought from, if the path has any.
    static const SceneObject* LastStop(std::span<SceneObject* const> waypoints) {
        const auto stop = std::ranges::find_if(std::views::reverse(waypoints), [](const SceneObject* waypoint) {
            return waypoint->GetComponent<game::Cover>()->CoverStop;
        });
        return stop == std::views::reverse(waypoints).end() ? nullptr : *stop;
    }

    /// A walk on from the last cover goes on to a last passing waypoint inside the end of the line, met at once, and
    /// the avatar in that cover does not stand in it.
    static void ExpectEndPast(const SceneObject& lastCover, const SceneObject& pathEnd) {
        ASSERT_NE(&pathEnd, &lastCover) << "the path ends in its last cover, where a walk on stands still";
        EXPECT_FALSE(pathEnd.GetComponent<game::Cover>()->CoverStop) << pathEnd.Path() << " stops the avatar";
        const auto ends = Level().GetComponentsInChildren<Controller::EndOfLine>();
        ASSERT_EQ(ends.size(), 1u) << "the path has no end, or more than one";
        const auto trigger = ends.front()->GetComponent<engine::Collider>();
        ASSERT_TRUE(trigger && trigger->IsTrigger()) << ends.front()->Object().Path() << " is no trigger";
        const engine::Bounds bounds = trigger->WorldBounds();
        EXPECT_TRUE(bounds.Contains(pathEnd.Position() + Vec3(0, 1, 0))) << "the walk on ends beside the end";
        Vec3 ahead = bounds.Center() - lastCover.Position();
        ahead.y = 0;
        EXPECT_GE(glm::length(ahead), kNearestEnd);
        EXPECT_LE(glm::length(ahead), kFarthestEnd);
        EXPECT_GT(glm::dot(glm::normalize(ahead), lastCover.Forward()), 0.9f) << "the end is not ahead of the cover";
        const Vec3 feet = lastCover.Position();
        EXPECT_FALSE(Overlap(bounds, engine::Bounds::Around(feet + Vec3(0, kStandingAvatar.y / 2, 0), kStandingAvatar)))
            << "the avatar in the last cover stands in the end";
    }

    /// One who rides an aircraft is wherever it flies, out of reach of any blast but one that brings it down.
    struct Soldier {
        Vec3 feet;
        Ref<SceneObject> spawner;
        Ref<SceneObject> aircraft;
    };

    static std::vector<Soldier> SoldiersOf(SceneObject& wave) {
        std::vector<Soldier> soldiers;
        for (const auto spawner : wave.GetComponentsInChildren<game::EnemySpawner>(engine::Include::Inactive)) {
            if (!spawner->EnemyTemplate) continue;
            const auto aircraft = spawner->GetComponentInParent<Flight::FlightAI>();
            soldiers.push_back(
                {spawner->Object().Position(), spawner->Object(), aircraft ? aircraft->Object() : Ref<SceneObject>()});
        }
        return soldiers;
    }

    /// A sphere that kills whom it touches, and with `andBelow` also whom it meets on its way down.
    struct Zone {
        Vec3 center;
        float reach = 0;
        bool andBelow = false;

        bool Reaches(Vec3 feet) const {
            const Vec3 lowest = feet + Vec3(0, kSoldierRadius, 0);
            const Vec3 highest = feet + Vec3(0, kSoldierHeight - kSoldierRadius, 0);
            const Vec3 nearest{feet.x, std::clamp(center.y, lowest.y, highest.y), feet.z};
            const float across = glm::distance(Vec2(center.x, center.z), Vec2(feet.x, feet.z));
            return glm::distance(center, nearest) < reach + kSoldierRadius ||
                   (andBelow && feet.y < center.y && across < reach + kSoldierRadius);
        }
    };

    /// What one shot sets off: the zones where it kills, and the riders that die with what carries them.
    struct Blast {
        Ref<SceneObject> origin;
        std::vector<Zone> zones;
        Ref<SceneObject> carrier;

        bool Kills(const Soldier& soldier) const {
            if (soldier.aircraft) return origin->IsUnder(*soldier.aircraft);
            return (carrier && soldier.spawner->IsUnder(*carrier)) ||
                   std::ranges::any_of(zones, [&](const Zone& zone) { return zone.Reaches(soldier.feet); });
        }
    };

    /// A rifle round's detonation: its own sphere, and the fallout that hits every soldier from round the prop down.
    static void AddDetonations(std::vector<Blast>& blasts) {
        for (const auto prop : Level().GetComponentsInChildren<game::ExplosionObjects>(engine::Include::Inactive)) {
            if (!prop->Object().HasTag(game::Tags::kExplosionObject)) continue;
            const Vec3 at = prop->Object().Position();
            const Vec3 center = prop->explosionPos == engine::kZero ? at : prop->explosionPos;
            blasts.push_back(
                {prop->Object(), {{center, prop->radius}, {at, game::ExplosionObjects::kFalloutRadius, true}}});
        }
    }

    /// A hanging load that the rifle drops crushes whoever stands in the zone below it.
    static void AddCrushes(std::vector<Blast>& blasts) {
        for (const auto zone : Level().GetComponentsInChildren<game::Hit_Bonus>(engine::Include::Inactive)) {
            const Ref<SceneObject> rig = zone->Object().Parent();
            const bool hangsALoad = rig && std::ranges::any_of(rig->Children(), [](const SceneObject* child) {
                                        return child->HasTag(game::Tags::kSmashSide);
                                    });
            if (hangsALoad) blasts.push_back({rig, {{zone->CrushCenter(), zone->CrushReach()}}});
        }
    }

    /// Where a vehicle's part may be struck: where it stands, or anywhere along the way that it drives, a unit apart.
    static std::vector<Vec3> PlacesOf(SceneObject& part) {
        const auto mover = part.GetComponentInParent<engine::PathMover>();
        if (!mover || !mover->path) return {part.Position()};
        std::vector<Vec3> corners;
        for (const Vec3& point : mover->path->points) corners.push_back(mover->path->Object().TransformPoint(point));
        for (const Ref<SceneObject> waypoint : mover->path->Waypoints()) corners.push_back(waypoint->Position());
        if (corners.empty()) return {part.Position()};
        const Vec3 offset = part.Position() - mover->Object().Position();
        std::vector<Vec3> places{corners.front() + offset};
        for (size_t index = 1; index < corners.size(); ++index) {
            const Vec3 from = corners[index - 1];
            const int steps = std::max(1, static_cast<int>(std::ceil(glm::distance(from, corners[index]))));
            for (int step = 1; step <= steps; ++step) {
                places.push_back(glm::mix(from, corners[index], static_cast<float>(step) / steps) + offset);
            }
        }
        return places;
    }

    /// A rocket into anything that it may be aimed at without losing the level: the blast round its middle, and the
    /// crew, who die with it however far they sit.
    static void AddRocketsIntoVehicles(std::vector<Blast>& blasts) {
        const auto add = [&blasts](SceneObject& body) {
            const auto box = body.GetComponent<engine::BoxCollider>();
            const Vec3 middle = box ? body.TransformPoint(box->Center()) : body.Position();
            const auto breakable = body.GetComponent<game::Breakable>();
            Ref<SceneObject> carrier = breakable ? breakable->carrier : Ref<SceneObject>();
            if (body.HasTag(game::Tags::kTank)) carrier = body.Parent();
            for (const Vec3& place : PlacesOf(body)) {
                blasts.push_back({body, {{place + middle - body.Position(), game::RocketGun::kBlastRadius}}, carrier});
            }
        };
        for (const auto vehicle : Level().GetComponentsInChildren<game::Hit_Vehicle>(engine::Include::Inactive)) {
            if (vehicle->_objectState != game::ObjectState::Innocent) add(vehicle->Object());
        }
        for (const auto car : Level().GetComponentsInChildren<game::Hit_Car>(engine::Include::Inactive)) {
            add(car->Object());
        }
    }

    /// A blast may take some of a wave with it, never all of it. What comes with a later wave is not there yet.
    static void ExpectNoBlastSettlesAWave() {
        std::vector<Blast> blasts;
        AddDetonations(blasts);
        AddCrushes(blasts);
        AddRocketsIntoVehicles(blasts);
        const std::vector<Ref<SceneObject>>& waves =
            Level().GetComponentInChildren<Controller::EnemyController>()->enemyPosList;
        for (auto wave = waves.begin(); wave != waves.end(); ++wave) {
            const std::vector<Soldier> soldiers = SoldiersOf(**wave);
            if (soldiers.size() < 2) continue;
            const auto isLater = [&](const Blast& blast) {
                return std::any_of(std::next(wave), waves.end(),
                                   [&](Ref<SceneObject> later) { return blast.origin->IsUnder(*later); });
            };
            std::set<const SceneObject*> settlers;
            for (const Blast& blast : blasts) {
                if (isLater(blast) || settlers.contains(blast.origin.Get())) continue;
                const bool settles =
                    std::ranges::all_of(soldiers, [&](const Soldier& soldier) { return blast.Kills(soldier); });
                if (settles) settlers.insert(blast.origin.Get());
                EXPECT_FALSE(settles) << blast.origin->Path() << " at " << ToString(blast.zones.front().center)
                                      << " settles the whole of " << (*wave)->Path();
            }
        }
    }
    /// Where a rocket's blast kills a soldier: the box that his keeper's upright axis sweeps wherever he may stand when
    /// the rocket flies (along his route, or on what carries him), and whatever he hangs below whose collider, when the
    /// blast reaches it, takes him with it. A blast kills him where it comes within its reach and his radius of the
    /// box.
    struct Body {
        engine::Bounds box;
        std::string path;
    };

    /// The places a soldier may walk or be driven to before the shot, as his route and his vehicle's way go.
    static std::vector<Vec3> WalkOf(SceneObject& spawner) {
        std::vector<Vec3> places = PlacesOf(spawner);
        for (const auto route : spawner.GetComponentsInChildren<engine::WaypointPath>(engine::Include::Inactive)) {
            for (const Vec3& point : route->points) places.push_back(route->Object().TransformPoint(point));
            for (const Ref<SceneObject> waypoint : route->Waypoints()) places.push_back(waypoint->Position());
        }
        return places;
    }

    static Body BodyOf(const Soldier& soldier) {
        const Vec3 at = soldier.spawner->Position();
        engine::Bounds box{at, at};
        for (const Vec3& place : WalkOf(*soldier.spawner)) {
            box.Encapsulate(place + Vec3(0, kSoldierRadius, 0));
            box.Encapsulate(place + Vec3(0, kSoldierHeight - kSoldierRadius, 0));
            for (Ref<SceneObject> above = soldier.spawner->Parent(); above; above = above->Parent()) {
                const auto collider = above->GetComponent<engine::Collider>();
                if (!collider || collider->IsTrigger()) continue;
                const engine::Bounds bounds = collider->WorldBounds();
                box.Encapsulate(engine::Bounds{bounds.min + place - at, bounds.max + place - at});
            }
        }
        return {box, Format("{0} at {1}", soldier.spawner->Path(), ToString(at))};
    }

    static std::vector<Body> BodiesOnFoot(SceneObject& wave) {
        std::vector<Body> bodies;
        for (const Soldier& soldier : SoldiersOf(wave)) {
            if (!soldier.aircraft) bodies.push_back(BodyOf(soldier));
        }
        return bodies;
    }

    static float Gap(Vec3 point, const engine::Bounds& box) {
        return glm::distance(point, glm::clamp(point, box.min, box.max));
    }

    static float Gap(const engine::Bounds& a, const engine::Bounds& b) {
        return glm::length(glm::max(Vec3(0), glm::max(a.min - b.max, b.min - a.max)));
    }

    /// Where a rocket aimed at a soldier bursts: on his body, which his limbs and outline widen, and then as far up or
    /// down as the face it struck leans.
    static engine::Bounds BurstsOn(const Body& body) {
        constexpr float kLimbReach = 0.6f;
        constexpr float kLift = 1;
        const Vec3 margin(kLimbReach, kSoldierRadius + kLift, kLimbReach);
        return {body.box.min - margin, body.box.max + margin};
    }

    /// How close to every body the nearest single point comes: the least, over all points, of the gap to the farthest
    /// body. As that gap is a convex function of the point, each step towards the farthest body, a shorter one each
    /// time, closes on the least.
    static std::pair<Vec3, float> NearestToAll(std::span<const Body> bodies) {
        constexpr int kSteps = 4000;
        Vec3 point{0};
        for (const Body& body : bodies) point += body.box.Center() / static_cast<float>(bodies.size());
        std::pair best{point, std::numeric_limits<float>::max()};
        for (int step = 0; step < kSteps; ++step) {
            const auto farthest =
                std::ranges::max_element(bodies, std::less{}, [&](const Body& body) { return Gap(point, body.box); });
            const float gap = Gap(point, farthest->box);
            if (gap < best.second) best = {point, gap};
            point += (glm::clamp(point, farthest->box.min, farthest->box.max) - point) / static_cast<float>(step + 2);
        }
        return best;
    }

    /// A rocket may take a few of a wave, and the rest stand: no blast reaches every soldier of a wave of three or
    /// more, and one on a soldier reaches at most one more. The last wave is the only one that may fall to one rocket,
    /// the finishing shot that the level ends on; explosives settle none (above). Riders of aircraft are left out, as
    /// only a rocket that brings their craft down reaches them.
    static void ExpectOneRocketTakesAFewOfEachWave() {
        const std::vector<Ref<SceneObject>>& waves =
            Level().GetComponentInChildren<Controller::EnemyController>()->enemyPosList;
        for (auto wave = waves.begin(); std::next(wave) < waves.end(); ++wave) {
            const std::vector<Body> bodies = BodiesOnFoot(**wave);
            for (const Body& aimed : bodies) {
                std::vector<std::string> reached;
                for (const Body& other : bodies) {
                    const bool near = &other != &aimed && Gap(BurstsOn(aimed), other.box) < kRocketKills;
                    if (near) reached.push_back(other.path);
                }
                EXPECT_LE(reached.size(), 1u)
                    << "a rocket on " << aimed.path << " also kills " << engine::Join(reached, ", ");
            }
            if (bodies.size() < 3) continue;
            const auto [point, gap] = NearestToAll(bodies);
            EXPECT_GE(gap, kRocketKills) << "a rocket bursting at " << ToString(point) << " settles "
                                         << (*wave)->Path();
        }
    }

    /// Whoever of a captive's wave stands where a blast beside the captive reaches him: one who guards him.
    static std::vector<Body> GuardsOf(SceneObject& wave) {
        std::vector<Vec3> captives;
        for (const auto limb : wave.GetComponentsInChildren<game::Hit_Ally>(engine::Include::Inactive)) {
            captives.push_back(limb->Object().Position());
        }
        std::vector<Body> guards = BodiesOnFoot(wave);
        std::erase_if(guards, [&](const Body& guard) {
            return std::ranges::none_of(
                captives, [&](Vec3 captive) { return Gap(captive, guard.box) < kRocketKills + kSoldierRadius; });
        });
        return guards;
    }

    /// A captive's guards stand so far apart that a rocket which spares him, by bursting anywhere but on him, takes
    /// one of them at most; the others take the rifle, which alone may be aimed beside him, and so earns its place.
    /// This holds in the last wave too: its finishing rocket may take the wave's others, who stand further off.
    static void ExpectOneRocketTakesOneGuardOfACaptive() {
        for (const Ref<SceneObject> wave :
             Level().GetComponentInChildren<Controller::EnemyController>()->enemyPosList) {
            const auto own = wave->GetComponent<game::EnemySpawner>();
            if (!own || !own->HoldsAlly()) continue;
            const std::vector<Body> guards = GuardsOf(*wave);
            for (auto guard = guards.begin(); guard != guards.end(); ++guard) {
                for (auto other = std::next(guard); other != guards.end(); ++other) {
                    EXPECT_GE(Gap(guard->box, other->box), 2 * kRocketKills)
                        << "one rocket beside the captive of " << wave->Path() << " takes both " << guard->path
                        << " and " << other->path;
                }
            }
        }
    }
};

TEST_F(LevelLayoutTest, WalksAndCameraPlacesAreClearPathsEndPastTheLastCoverAndNoOneBlastSettlesALaterWave) {
    Launch();
    const std::vector<std::string> names = Managers::LevelManager::Instance()->levelNameList;
    const auto overrides = m_options.settings.assets.overrides;
    for (size_t index = 0; index < names.size(); ++index) {
        const std::string& name = names[index];
        SCOPED_TRACE(name);
        m_options.settings.assets.overrides = overrides;
        PlayLevel(name);
        const std::span<SceneObject* const> waypoints =
            Level().GetComponentInChildren<game::WPBehaviour>()->Object().Children();
        ExpectClearWalk(waypoints);
        ExpectClearCoverViews(waypoints);
        const SceneObject* lastCover = LastStop(waypoints);
        ASSERT_TRUE(lastCover) << "the path has no stopping cover";
        ExpectClearHitCameras(*lastCover);
        ExpectEndPast(*lastCover, *waypoints.back());
        if (index >= kGentleLevels) ExpectNoBlastSettlesAWave();
    }
}

// Past the gentle first levels a wave stands spread, and a captive's guards apart, so that no one rocket settles them.
TEST_F(LevelLayoutTest, PastTheFirstLevelsOneRocketTakesAFewOfAWaveAndOneGuardOfACaptive) {
    Launch();
    const std::vector<std::string> names = Managers::LevelManager::Instance()->levelNameList;
    const auto overrides = m_options.settings.assets.overrides;
    for (size_t index = kGentleLevels; index < names.size(); ++index) {
        SCOPED_TRACE(names[index]);
        m_options.settings.assets.overrides = overrides;
        PlayLevel(names[index]);
        ExpectOneRocketTakesAFewOfEachWave();
        ExpectOneRocketTakesOneGuardOfACaptive();
    }
}

}  // namespace
