#pragma once

#include "engine/Engine.h"
#include "engine/physics/ContactListener.h"
#include "engine/scene/Component.h"

#include <vector>

namespace engine {
class NavMeshAgent;
}

namespace Flight {

/// What rounds tagged "Bullet" take off a unit's health: the speed of the impact over the unit's toughness.
class HealthRule {
public:
    static bool Hurt(float& health, const engine::Collision& collision, float toughness);
    /// Leaves the explosion where the unit stood, and removes it.
    static void Die(SceneObject& unit, const Template& explode);
};

/// A ground vehicle for aircraft to attack: it drives from waypoint to waypoint, stops for good when badly damaged,
/// and blows up when its health is gone.
class Tank : public engine::Component, public engine::ContactListener {
public:
    std::vector<Ref<SceneObject>> waypoints;
    /// The index of the current waypoint, truncated when used.
    float current = 0;
    /// Where the current waypoint is.
    Vec3 currentAngles = engine::kZero;
    float rotSpeed = 5;
    float speed = 5;
    float speedTmp = 0;
    /// The arrival radius.
    float WPradius = 1;
    bool random = false;
    bool wait = false;
    float Health = 100;
    /// Shown while it is badly damaged.
    Ref<SceneObject> Smoke;
    Template Explode;

    static void Describe(engine::Fields<Tank>& fields);

    void Death();

private:
    void Start() override;
    void Update() override;
    void OnCollisionEnter(const engine::Collision& collision) override;

    Ref<SceneObject> CurrentWaypoint() const;
    float RandomIndex() const;
};

/// A patrol that drives a navigation agent round its points.
class TankMove : public engine::Component {
public:
    std::vector<Ref<SceneObject>> points;
    int destPoint = 0;
    Ref<engine::NavMeshAgent> agent;
    bool RandomMove = false;

    static void Describe(engine::Fields<TankMove>& fields);

    void GotoNextPoint();
    void GotoNextPointRandom();

private:
    void Start() override;
    void Update() override;

    void GoOn();
};

/// Plain health for anything that rounds tagged "Bullet" can destroy.
class Damage : public engine::Component, public engine::ContactListener {
public:
    float Health = 100;
    Ref<SceneObject> Smoke;
    Template Explode;

    static void Describe(engine::Fields<Damage>& fields);

    void Death();

private:
    void OnCollisionEnter(const engine::Collision& collision) override;
};

/// Holds a chain of waypoints: its children, in order.
class WaypointsTool : public engine::Component {
public:
    Color color{0, 1, 0, 0.5f};
    std::vector<Ref<SceneObject>> waypoints;

    static void Describe(engine::Fields<WaypointsTool>& fields);

    void Next() {}

private:
    void Start() override;
};

/// Holds a road's waypoints: its children, in order.
class WayRoad : public engine::Component {
public:
    Color colorRoad{0, 1, 0, 0.5f};
    bool ShowLines = false;
    std::vector<Ref<SceneObject>> waypoints;

    static void Describe(engine::Fields<WayRoad>& fields);

    void Next() {}

private:
    void Start() override;
};

}  // namespace Flight
