#pragma once

#include "engine/Engine.h"

#include <string>
#include <vector>

namespace engine {
class AudioSource;
class ParticleSystem;
class Rigidbody;
class TrailRenderer;
}  // namespace engine

namespace Flight {

class IWeapon;

/// Flies one jet, transport or helicopter: patrols its waypoints, hunts the nearest object with its target tag, turns
/// away after a run and comes back. Its settings and everything it remembers sit in the groups below, which other code
/// reads and writes directly.
class FlightAI : public engine::Component {
public:
    enum class Control { AI, PC };
    enum class Type { JetFigther, Transport, Helicopter };
    enum class Mode { Idle, Waypoint, Combat, Turn, TakeOff, Land, EngineOff };
    enum class TargetType { None, Static, Dynamic };
    enum class TargetBehavior { Static, Moving, Flying };
    enum class weapon { None, Gun, Rockets, Missiles, Bombs };
    enum class RotorAngle { X, Y, Z };
    enum class Rays { No, Yes };

    struct Weapons {
        weapon WepType = weapon::None;
        /// Lets every weapon present refill itself when empty.
        bool Reload = false;
        Ref<IWeapon> Gun;
        /// How far the gun sits to the side of the centre, measured at start.
        float deltagun = 0;
        float GunAmmo = 0;
        Ref<IWeapon> Missiles;
        float MissileAmmo = 0;
        Ref<IWeapon> Bombs;
        float BombsAmmo = 0;
        /// The weapon the mouse wheel chose, under `PC` control.
        int indexWps = 0;

        static void Describe(engine::Fields<Weapons>& fields);
    };

    struct TargetSet {
        /// The tag of the objects it hunts; empty means "Enemy".
        std::string TargetTag;
        float AttackRangeMax = 750;
        /// Where an attack run breaks off.
        float AttackRangeMin = 75;
        float AttackGndRangeMin = 175;
        int WeaponSelected = 0;
        /// When the mode last changed, or a turn-away was last chosen.
        float timestatetemp = 0;
        float timetolockcount = 0;
        bool attacking = false;
        Vec3 directionTurn = engine::kZero;
        Vec3 targetpositionTemp = engine::kZero;

        static void Describe(engine::Fields<TargetSet>& fields);
    };

    struct settings {
        /// The cruise speed, taken at start.
        float SpeedTmp = 0;
        /// Sets the velocity each step rather than blending towards it.
        bool RealBehavior = true;
        Ref<engine::Rigidbody> rb;
        float Speed = 30;
        float SpeedRate = 10;
        float SpeedMax = 60;
        float RotationSpeed = 25;
        /// The band of heights it attacks from.
        float heightMin = 50;
        float heightMax = 500;
        float DampingTarget = 10;
        float MoveSpeed = 10;
        Ref<engine::AudioSource> EngineSound;
        float roll = 0;
        float pitch = 0;
        float yaw = 0;
        float DampingVelocity = 5;
        float rotationZ = 0;
        float Mass = 30;
        /// Lets the side and low rays steer it.
        bool findWay = false;
        Rays rayMod = Rays::No;
        engine::LayerMask HitLayer;
        float RaySize = 10;
        float RayAngle = 10;
        /// Where the mode machine wants to go.
        Vec3 PositionTarget = engine::kZero;
        /// The smoothed point that the steering follows.
        Vec3 positionTarget = engine::kZero;
        Quat mainRot = engine::kIdentity;

        static void Describe(engine::Fields<settings>& fields);
    };

    struct Key {
        Vec2 hMove{0};
        Vec2 hTilt{0};
        std::string horizontalAxis = "Horizontal";
        std::string verticalAxis = "Vertical";
        float TurnForce = 3;
        float ForwardForce = 10;
        float ForwardTiltForce = 20;
        float TurnTiltForce = 30;
        float heightmp = 0;
        float turnTiltForcePercent = 1.5f;
        float hTurn = 0;

        static void Describe(engine::Fields<Key>& fields);
    };

    struct fuel {
        bool UnlimitFuel = true;
        float Fuel = 100;
        /// Below it the fuel is low.
        float FuelMin = 25;

        static void Describe(engine::Fields<fuel>& fields);
    };

    struct Helic {
        RotorAngle RotorAngleM = RotorAngle::X;
        Ref<SceneObject> MainRotor;
        RotorAngle RotorAngleBM = RotorAngle::X;
        Ref<SceneObject> BlurMainRotor;
        RotorAngle RotorAngleR = RotorAngle::X;
        Ref<SceneObject> RearRotor;
        RotorAngle RotorAngleBR = RotorAngle::X;
        Ref<SceneObject> BlurRearRotor;

        static void Describe(engine::Fields<Helic>& fields);
    };

    struct Effects {
        std::vector<Ref<engine::ParticleSystem>> AfterBurner;
        std::vector<Ref<engine::TrailRenderer>> WindTrail;
        Ref<SceneObject> Smoke;
        Template Explode;

        static void Describe(engine::Fields<Effects>& fields);
    };

    struct Wypoint {
        /// Its children are the waypoints, in order.
        Ref<SceneObject> WaypointBase;
        Ref<SceneObject> waypointmp;
        std::vector<Ref<SceneObject>> waypoints;
        Vec3 WaypointPosition = engine::kZero;
        float WayDistance = 0;
        int currentWaypoint = 0;
        /// The arrival radius.
        float NextWayDistance = 10;

        static void Describe(engine::Fields<Wypoint>& fields);
    };

    struct Sens {
        /// Standing on its landing gear.
        bool Gears = false;
        bool Shooting = false;
        bool FuelLow = false;
        bool Engine = false;

        static void Describe(engine::Fields<Sens>& fields);
    };

    struct AInfo {
        /// Above 0.1 the engine runs; above 30 the rotors blur and a helicopter taking off climbs.
        float EngineForce = 0.1f;
        Mode mode = Mode::Waypoint;
        float RealSettingsSpeed = 0;
        float height = 0;
        float Health = 100;

        static void Describe(engine::Fields<AInfo>& fields);
    };

    struct TrgInfo {
        Ref<SceneObject> Target;
        TargetType targetType = TargetType::None;
        Vec3 TargetPosition = engine::kZero;
        float deltaheight = 0;
        float TargetDistance = 0;
        /// x: the angle off the nose to the target; y: the same, corrected for the gun's offset.
        Vec3 angleOfAttack = engine::kZero;
        std::vector<Ref<SceneObject>> Targets;
        bool RayHit = false;

        static void Describe(engine::Fields<TrgInfo>& fields);
    };

    Control control = Control::AI;
    Type type = Type::JetFigther;
    Weapons weapons;
    TargetSet targetSet;
    settings Settings;
    Key Keyboard;
    fuel Fuel;
    Helic Helicoper;
    Effects effects;
    Wypoint Waypoint;
    Sens Sensors;
    AInfo AirInfo;
    TrgInfo TargetInfo;

    static void Describe(engine::Fields<FlightAI>& fields);

    /// Takes the nearest object with the target tag as the target; nothing when none carries it.
    Ref<SceneObject> FindClosestEnemy();
    void FindNearWay();
    void FindClosestWaypoint();
    void TargetBehaviorCal();
    /// One frame of an attack run at that point.
    bool shootTarget(Vec3 targetPos);
    void JetAttackTurns(float distance, bool outOfBand);
    void HelicopterAttackMoves(float distance, bool outOfBand);
    void turnPosition();
    void turnPositionChase();
    void turnPositionDn();

    void SpeedUp();
    void Death();
    void MoveProcess();
    void TiltProcess();
    void TiltProcessAir();
    void TiltProcess2();

private:
    void Start() override;
    void Update() override;
    void FixedUpdate() override;

    // The start, a piece at a time.
    void TakeBody();
    void TakeEngineSound();
    void StandOrFly();
    void ArmWeapons();
    void TakeWaypoints();
    void ChooseFirstMode();

    // The frame.
    void FollowTarget();
    void ReportLinedUp();
    void MirrorAmmo();
    void StepMode();
    void StepWaypoint();
    void StepCombat();
    void FireGun();
    void FireMissiles();
    void FireBombs();
    void StepTurn();
    void StepTakeOff();
    void StepLand();
    void AdvanceWaypoint();
    void SetMode(Mode mode);

    // The physics step.
    void CastObstacleRays();
    void BurnFuel();
    void DriveEffects();
    void Steer();
    void SpinRotors();
    void SpinRotor(Ref<SceneObject> rotor, RotorAngle axis, Ref<SceneObject> blurred, RotorAngle blurredAxis) const;
    void FlyByHand();

    bool IsFighter() const { return type == Type::JetFigther || type == Type::Helicopter; }
    bool FuelLow() const { return Sensors.FuelLow; }
    bool HasTarget() const { return bool(TargetInfo.Target); }
    bool OutOfSpeedToLand() const { return AirInfo.mode == Mode::Land && Settings.Speed <= 0; }
    float AngleToTarget() const;
    float AboveTerrain(float height) const;
    void SetGravity(bool on) const;
    Vec3 Velocity() const;
    float BodyMass() const;
};

}  // namespace Flight
