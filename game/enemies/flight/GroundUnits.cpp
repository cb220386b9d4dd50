/*
 * Drives ground units along their points and destroys them when bullets have used up their health.
 * The tank moves its own transform towards waypoints, while the patrol only gives destinations to
 * a navigation agent. Collisions of both destructible types go through one shared health rule,
 * which reports when health is gone so that the caller can trigger the explosion and removal. The
 * waypoint holders collect their child objects at the start.
 */
#include "game/enemies/flight/GroundUnits.h"

#include "engine/navigation/NavMeshAgent.h"
#include "game/flow/levels/LevelManager.h"

namespace Flight {
namespace {

constexpr std::string_view kBulletTag = "Bullet";
constexpr float kBadlyDamaged = 30;
constexpr float kArrived = 0.5f;
constexpr float kTankToughness = 5;
constexpr float kPlainToughness = 1;

}  // namespace

// Returns true when a bullet hit leaves no health. An impact at 100 units per second costs a tank
// with toughness 5 20 points, but a plain unit with toughness 1 the whole 100. Other contacts
// change nothing.
bool HealthRule::Hurt(float& health, const engine::Collision& collision, float toughness) {
    if (!collision.collider || !collision.collider->Object().HasTag(kBulletTag)) return false;
    engine::Log::Info(Format("Hit{0}", health));
    if (health > 0) health -= glm::length(collision.relativeVelocity) / toughness;
    if (health > 0) return false;
    health = 0;
    return true;
}

void HealthRule::Die(SceneObject& unit, const Template& explode) {
    // The explosion is parented to the level, not to the unit, so it outlives the unit's removal.
    if (explode) engine::Instantiate(explode, unit.Position(), unit.Rotation(), Managers::LevelManager::LevelObject());
    engine::Log::Info(unit.Name() + " Dead");
    unit.SetActive(false);
    engine::Destroy(unit);
}

// The tank.

void Tank::Describe(engine::Fields<Tank>& fields) {
    fields.Add("waypoints", &Tank::waypoints);
    fields.Add("current", &Tank::current);
    fields.Add("rotSpeed", &Tank::rotSpeed);
    fields.Add("speed", &Tank::speed);
    fields.Add("WPradius", &Tank::WPradius);
    fields.Add("random", &Tank::random);
    fields.Add("wait", &Tank::wait);
    fields.Add("Health", &Tank::Health);
    fields.Add("Smoke", &Tank::Smoke);
    fields.Add("Explode", &Tank::Explode);
}

float Tank::RandomIndex() const {
    return Random::Range(0.0f, static_cast<float>(waypoints.size()));
}

Ref<SceneObject> Tank::CurrentWaypoint() const {
    const auto index = static_cast<std::size_t>(current);
    // An index past the end, or an empty list, gives no waypoint, and callers must check for that.
    return index < waypoints.size() ? waypoints[index] : Ref<SceneObject>();
}

void Tank::Start() {
    current = random ? RandomIndex() : 0;
    // This comes before the cruising speed is saved, so a tank that starts out waiting saves zero
    // and stays put even if the flag is cleared later.
    if (wait) speed = 0;
    speedTmp = speed;
    if (const auto waypoint = CurrentWaypoint()) currentAngles = waypoint->Position();
}

void Tank::Update() {
    const float delta = Time::Delta();
    const Ref<SceneObject> waypoint = CurrentWaypoint();
    if (waypoint) {
        currentAngles = waypoint->Position();
        const Vec3 offset = currentAngles - Object().Position();
        if (glm::length(offset) > 1e-5f) {
            // Turns by a share of the remaining angle: 5 times a 0.02 s frame closes a tenth of
            // it. A halted tank still turns, since this does not depend on speed.
            Object().SetRotation(engine::Slerp(Object().Rotation(), engine::LookRotation(offset), rotSpeed * delta));
        }
    }
    speed = wait ? 0 : speedTmp;
    // Nothing here clears the flag again, so the halt is lasting. Speed was set just above, so it
    // drops to zero in the next frame. At exactly 30 health the tank still drives.
    if (Health < kBadlyDamaged) wait = true;
    if (Smoke) Smoke->SetActive(Health < kBadlyDamaged);
    if (!waypoint) return;
    if (glm::distance(Object().Position(), currentAngles) < WPradius) {
        current = random ? RandomIndex() : current + 1;
        // After the last waypoint the route starts again at the first.
        if (static_cast<std::size_t>(current) >= waypoints.size()) current = 0;
        // Refreshes the goal at once, so the move below already heads for the new waypoint in this
        // frame.
        if (const auto next = CurrentWaypoint()) currentAngles = next->Position();
    }
    Object().SetPosition(engine::MoveTowards(Object().Position(), currentAngles, speed * delta));
}

void Tank::OnCollisionEnter(const engine::Collision& collision) {
    if (HealthRule::Hurt(Health, collision, kTankToughness)) Death();
}

void Tank::Death() {
    HealthRule::Die(Object(), Explode);
}

// The patrol.

void TankMove::Describe(engine::Fields<TankMove>& fields) {
    fields.Add("points", &TankMove::points);
    fields.Add("destPoint", &TankMove::destPoint);
    fields.Add("RandomMove", &TankMove::RandomMove);
}

void TankMove::Start() {
    agent = GetComponent<engine::NavMeshAgent>();
    // A patrol rolls through its points rather than stopping at each.
    if (agent) agent->autoBraking = false;
    GoOn();
}

void TankMove::Update() {
    // While a path is still being worked out, the remaining distance says nothing about the new
    // destination, and trusting it could skip points.
    if (agent && !agent->PathPending() && agent->RemainingDistance() < kArrived) GoOn();
}

void TankMove::GoOn() {
    if (RandomMove) {
        GotoNextPointRandom();
    } else {
        GotoNextPoint();
    }
}

void TankMove::GotoNextPoint() {
    if (points.empty()) return;
    // An empty point is passed over: the agent keeps its old destination while the index moves on,
    // so a later Update tries the next point.
    if (agent && points[destPoint % points.size()])
        agent->SetDestination(points[destPoint % points.size()]->Position());
    destPoint = (destPoint + 1) % static_cast<int>(points.size());
}

void TankMove::GotoNextPointRandom() {
    if (points.empty()) return;
    if (agent && points[destPoint % points.size()])
        agent->SetDestination(points[destPoint % points.size()]->Position());
    // The draw is for the next leg. The first leg goes to the configured destPoint, and the same
    // point may come up twice running.
    destPoint = Random::Range(0, static_cast<int>(points.size()));
}

// Plain health.

void Damage::Describe(engine::Fields<Damage>& fields) {
    fields.Add("Health", &Damage::Health);
    fields.Add("Smoke", &Damage::Smoke);
    fields.Add("Explode", &Damage::Explode);
}

void Damage::OnCollisionEnter(const engine::Collision& collision) {
    if (HealthRule::Hurt(Health, collision, kPlainToughness)) Death();
}

void Damage::Death() {
    HealthRule::Die(Object(), Explode);
}

// Waypoint holders.

void WaypointsTool::Describe(engine::Fields<WaypointsTool>& fields) {
    fields.Add("color", &WaypointsTool::color);
}

void WaypointsTool::Start() {
    // The list is taken once, so children added later are not in it.
    waypoints = Object().ChildrenCopy();
}

void WayRoad::Describe(engine::Fields<WayRoad>& fields) {
    fields.Add("colorRoad", &WayRoad::colorRoad);
    fields.Add("ShowLines", &WayRoad::ShowLines);
}

void WayRoad::Start() {
    waypoints = Object().ChildrenCopy();
    Next();
}

}  // namespace Flight
