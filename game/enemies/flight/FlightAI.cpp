/*
 * Flies an aircraft as a state machine that takes one step per frame. Start readies the body,
 * sound, weapons and waypoints and picks the first mode. Update then refreshes the target
 * distance, waypoint distance and ammunition before StepMode runs the current mode's step, because
 * the steps decide on those values. Apart from StepTakeOff, which moves the object itself, the
 * steps steer by writing Settings.PositionTarget and Settings.Speed, and shoot by setting
 * EnemyInRange on the weapons. In combat, shootTarget may switch to Turn, and StepTurn goes back
 * to Combat once the target is far enough away.
 */
#include "game/enemies/flight/FlightAI.h"

#include "engine/audio/AudioSource.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/drawables/TrailRenderer.h"
#include "engine/render/world/Terrain.h"
#include "game/enemies/flight/FlightWeapons.h"

#include <cmath>

namespace Flight {
namespace {

constexpr float kDegreesPerRadian = 57.29578f;
constexpr float kGunPitchPerUnit = -2.5f;
constexpr float kFlyingHeight = 1;
constexpr float kAirborneHeight = 10;
constexpr float kStartEngineForce = 50;
constexpr float kRunningEngineForce = 0.1f;
constexpr float kClimbingEngineForce = 30;
constexpr float kTakeOffSpeed = 20;
constexpr float kTakeOffClimb = 45;
// This and the next three limits are in degrees and are compared with angleOfAttack.y, so a
// smaller number asks for a more exact aim.
constexpr float kGunLinedUp = 1;
constexpr float kMissilesLinedUp = 4;
constexpr float kWeaponsLinedUp = 10;
constexpr float kMissilesFire = 5;
constexpr float kLandingApproach = 60;
constexpr float kLandingHeight = 1;

bool IsPresent(const Ref<IWeapon>& slot) {
    return bool(slot);
}

// Stricter than IsPresent: a weapon whose object is switched off still fills its slot and is given
// a target, but it is neither counted nor fired.
bool IsReady(const Ref<IWeapon>& slot) {
    return slot && slot->Object().IsActive();
}

}  // namespace

void FlightAI::Weapons::Describe(engine::Fields<Weapons>& fields) {
    fields.Add("WepType", &Weapons::WepType);
    fields.Add("Reload", &Weapons::Reload);
    fields.Add("Gun", &Weapons::Gun);
    fields.Add("Missiles", &Weapons::Missiles);
    fields.Add("Bombs", &Weapons::Bombs);
    fields.Add("indexWps", &Weapons::indexWps);
}

void FlightAI::TargetSet::Describe(engine::Fields<TargetSet>& fields) {
    fields.Add("TargetTag", &TargetSet::TargetTag);
    fields.Add("AttackRangeMax", &TargetSet::AttackRangeMax);
    fields.Add("AttackRangeMin", &TargetSet::AttackRangeMin);
    fields.Add("AttackGndRangeMin", &TargetSet::AttackGndRangeMin);
    fields.Add("WeaponSelected", &TargetSet::WeaponSelected);
}

void FlightAI::settings::Describe(engine::Fields<settings>& fields) {
    fields.Add("RealBehavior", &settings::RealBehavior);
    fields.Add("Speed", &settings::Speed);
    fields.Add("SpeedRate", &settings::SpeedRate);
    fields.Add("SpeedMax", &settings::SpeedMax);
    fields.Add("RotationSpeed", &settings::RotationSpeed);
    fields.Add("heightMin", &settings::heightMin);
    fields.Add("heightMax", &settings::heightMax);
    fields.Add("DampingTarget", &settings::DampingTarget);
    fields.Add("MoveSpeed", &settings::MoveSpeed);
    fields.Add("EngineSound", &settings::EngineSound);
    fields.Add("DampingVelocity", &settings::DampingVelocity);
    fields.Add("Mass", &settings::Mass);
    fields.Add("findWay", &settings::findWay);
    fields.Add("rayMod", &settings::rayMod);
    fields.Add("HitLayer", &settings::HitLayer);
    fields.Add("RaySize", &settings::RaySize);
    fields.Add("RayAngle", &settings::RayAngle);
    fields.Add("PositionTarget", &settings::PositionTarget);
}

void FlightAI::Key::Describe(engine::Fields<Key>& fields) {
    fields.Add("horizontalAxis", &Key::horizontalAxis);
    fields.Add("verticalAxis", &Key::verticalAxis);
    fields.Add("TurnForce", &Key::TurnForce);
    fields.Add("ForwardForce", &Key::ForwardForce);
    fields.Add("ForwardTiltForce", &Key::ForwardTiltForce);
    fields.Add("TurnTiltForce", &Key::TurnTiltForce);
    fields.Add("turnTiltForcePercent", &Key::turnTiltForcePercent);
}

void FlightAI::fuel::Describe(engine::Fields<fuel>& fields) {
    fields.Add("UnlimitFuel", &fuel::UnlimitFuel);
    fields.Add("Fuel", &fuel::Fuel);
    fields.Add("FuelMin", &fuel::FuelMin);
}

void FlightAI::Helic::Describe(engine::Fields<Helic>& fields) {
    fields.Add("RotorAngleM", &Helic::RotorAngleM);
    fields.Add("MainRotor", &Helic::MainRotor);
    fields.Add("RotorAngleBM", &Helic::RotorAngleBM);
    fields.Add("BlurMainRotor", &Helic::BlurMainRotor);
    fields.Add("RotorAngleR", &Helic::RotorAngleR);
    fields.Add("RearRotor", &Helic::RearRotor);
    fields.Add("RotorAngleBR", &Helic::RotorAngleBR);
    fields.Add("BlurRearRotor", &Helic::BlurRearRotor);
}

void FlightAI::Effects::Describe(engine::Fields<Effects>& fields) {
    fields.Add("AfterBurner", &Effects::AfterBurner);
    fields.Add("WindTrail", &Effects::WindTrail);
    fields.Add("Smoke", &Effects::Smoke);
    fields.Add("Explode", &Effects::Explode);
}

void FlightAI::Wypoint::Describe(engine::Fields<Wypoint>& fields) {
    fields.Add("WaypointBase", &Wypoint::WaypointBase);
    fields.Add("NextWayDistance", &Wypoint::NextWayDistance);
}

void FlightAI::Sens::Describe(engine::Fields<Sens>& fields) {
    fields.Add("Gears", &Sens::Gears);
    fields.Add("Engine", &Sens::Engine);
}

void FlightAI::AInfo::Describe(engine::Fields<AInfo>& fields) {
    fields.Add("EngineForce", &AInfo::EngineForce);
    fields.Add("mode", &AInfo::mode);
    fields.Add("Health", &AInfo::Health);
}

void FlightAI::TrgInfo::Describe(engine::Fields<TrgInfo>& fields) {
    fields.Add("Target", &TrgInfo::Target);
}

void FlightAI::Describe(engine::Fields<FlightAI>& fields) {
    fields.Add("control", &FlightAI::control);
    fields.Add("type", &FlightAI::type);
    fields.Add("weapons", &FlightAI::weapons);
    fields.Add("targetSet", &FlightAI::targetSet);
    fields.Add("Settings", &FlightAI::Settings);
    fields.Add("Keyboard", &FlightAI::Keyboard);
    fields.Add("Fuel", &FlightAI::Fuel);
    fields.Add("Helicoper", &FlightAI::Helicoper);
    fields.Add("effects", &FlightAI::effects);
    fields.Add("Waypoint", &FlightAI::Waypoint);
    fields.Add("Sensors", &FlightAI::Sensors);
    fields.Add("AirInfo", &FlightAI::AirInfo);
    fields.Add("TargetInfo", &FlightAI::TargetInfo);
}

// The start.

void FlightAI::Start() {
    // The order below matters. StandOrFly tests the height read just before it, SpeedTmp has to be
    // saved before Speed is capped, and ChooseFirstMode comes last because it may replace the
    // EngineOff mode that StandOrFly sets on the ground.
    targetSet.timetolockcount = Time::Now();
    targetSet.timestatetemp = 0;
    TargetInfo.targetType = TargetType::None;
    TakeBody();
    for (const auto& blurred : {Helicoper.BlurMainRotor, Helicoper.BlurRearRotor}) {
        if (blurred) blurred->SetActive(false);
    }
    AirInfo.height = Object().Position().y;
    // Keeps the configured speed, even where it lies above SpeedMax.
    Settings.SpeedTmp = Settings.Speed;
    TakeEngineSound();
    Settings.Speed = std::min(Settings.Speed, Settings.SpeedMax);
    StandOrFly();
    ArmWeapons();
    TakeWaypoints();
    ChooseFirstMode();
}

void FlightAI::TakeBody() {
    // StepTakeOff blends back towards this starting rotation while the plane climbs.
    Settings.mainRot = Object().Rotation();
    Settings.rb = GetComponent<engine::Rigidbody>();
    if (Settings.rb) Settings.rb->SetMass(Settings.Mass);
}

void FlightAI::TakeEngineSound() {
    if (Settings.EngineSound) {
        Settings.EngineSound->SetPitch(0);
    } else {
        Settings.EngineSound = GetComponent<engine::AudioSource>();
    }
    // Silent at first; Update raises the volume with the speed once the engine runs.
    if (Settings.EngineSound) Settings.EngineSound->SetVolume(0);
}

void FlightAI::StandOrFly() {
    // At exactly kFlyingHeight neither branch applies, and the gears, engine, gravity and mode
    // stay as they were.
    if (AirInfo.height > kFlyingHeight) {
        Sensors.Gears = false;
        Sensors.Engine = true;
        SetGravity(true);
        // Being above kRunningEngineForce, this also makes Update keep the engine sensor on.
        AirInfo.EngineForce = kStartEngineForce;
    } else if (AirInfo.height < kFlyingHeight) {
        Sensors.Gears = true;
        AirInfo.mode = Mode::EngineOff;
        SetGravity(false);
    }
}

void FlightAI::ArmWeapons() {
    // Reloading is only ever switched on here; with the flag off, each weapon keeps its own
    // setting.
    if (weapons.Reload) {
        for (const auto& slot : {weapons.Gun, weapons.Missiles, weapons.Bombs}) {
            if (slot) slot->Reload = true;
        }
    }
    const auto aimLevel = [this](IWeapon& slot) {
        // The pitch follows from the gun's sideways offset: a deltagun of 2 gives -5 degrees.
        slot.Object().SetRotation(engine::Euler(weapons.deltagun * kGunPitchPerUnit, 0, 0));
    };
    if (IsReady(weapons.Gun)) {
        weapons.GunAmmo = static_cast<float>(weapons.Gun->numberOfBullets);
        // Has to be measured before either weapon is aimed, since the missiles are pitched by the
        // gun's offset too. Without a ready gun they use whatever value deltagun already holds.
        weapons.deltagun = weapons.Gun->Object().Position().x - Object().Position().x;
        aimLevel(*weapons.Gun);
    }
    if (IsReady(weapons.Missiles)) {
        weapons.MissileAmmo = static_cast<float>(weapons.Missiles->numberOfBullets);
        aimLevel(*weapons.Missiles);
    }
    if (IsReady(weapons.Bombs)) weapons.BombsAmmo = static_cast<float>(weapons.Bombs->numberOfBullets);
}

void FlightAI::TakeWaypoints() {
    // An assigned base is kept, otherwise one is looked up by tag. The children must be copied
    // before FindNearWay, which searches that list for the one to start from.
    FindClosestWaypoint();
    if (!Waypoint.WaypointBase) return;
    Waypoint.waypoints = Waypoint.WaypointBase->ChildrenCopy();
    FindNearWay();
}

void FlightAI::ChooseFirstMode() {
    if (!IsFighter()) {
        AirInfo.mode = Mode::Waypoint;
        return;
    }
    // With low fuel the mode is left alone, so a craft that StandOrFly put on the ground stays in
    // EngineOff.
    if (!FuelLow()) AirInfo.mode = HasTarget() ? Mode::Combat : Mode::Waypoint;
    if (HasTarget() || Waypoint.WaypointBase) Sensors.Engine = true;
    // Runs after the mode is chosen, so an enemy found here doesn't change the first mode;
    // StepWaypoint goes over to Combat later if the weapons allow it.
    FindClosestEnemy();
}

// The frame.

void FlightAI::Update() {
    if (AirInfo.EngineForce > kRunningEngineForce) Sensors.Engine = true;
    if (control == Control::PC) FlyByHand();
    // Repeated each frame, so while fuel is low any other mode a step picks for an AI craft lasts
    // no longer than until the next Update.
    if (FuelLow() && control == Control::AI) AirInfo.mode = Mode::Land;
    if (Sensors.Engine) {
        SpinRotors();
        FollowTarget();
        ReportLinedUp();
        // Full volume is reached at a speed of 0.5; below that it fades in proportion.
        if (Settings.EngineSound) Settings.EngineSound->SetVolume(std::min(Settings.Speed * 2, 1.0f));
        // Applies whatever the mode was, so an AI craft with its engine running drops a turn or a
        // take-off when it has no target.
        if (!HasTarget() && !FuelLow() && control == Control::AI) AirInfo.mode = Mode::Waypoint;
    }
    if (Waypoint.waypointmp && AirInfo.mode == Mode::Waypoint && control == Control::AI) {
        // Measured before StepMode, because AdvanceWaypoint compares this distance with the
        // arrival radius.
        Waypoint.WayDistance = glm::distance(Object().Position(), Waypoint.waypointmp->Position());
        Settings.PositionTarget = Waypoint.waypointmp->Position();
    }
    // Settles whether the target counts as Static or Dynamic, which the combat and turn steps
    // below depend on.
    if (control == Control::AI) TargetBehaviorCal();
    MirrorAmmo();
    StepMode();
}

void FlightAI::FollowTarget() {
    if (!IsFighter() || !HasTarget()) return;
    TargetInfo.TargetPosition = TargetInfo.Target->Position();
    // Without a target this isn't reached, and TargetDistance keeps its last value.
    TargetInfo.TargetDistance = glm::distance(Object().Position(), TargetInfo.TargetPosition);
    for (const auto& slot : {weapons.Gun, weapons.Missiles, weapons.Bombs}) {
        if (slot) slot->Target = TargetInfo.Target;
    }
}

void FlightAI::ReportLinedUp() {
    if (!IsPresent(weapons.Gun) && !IsPresent(weapons.Missiles) && !IsPresent(weapons.Bombs)) return;
    // The angle is still the one from an earlier step, as this runs before StepMode; an AI craft
    // in Combat measures it again and sets EnemyInRange anew.
    Sensors.Shooting = TargetInfo.angleOfAttack.y < kMissilesLinedUp;
    if (weapons.Gun) weapons.Gun->EnemyInRange = Sensors.Shooting;
}

void FlightAI::MirrorAmmo() {
    // The weapons own the counts and these are copies for the steps to test. A weapon that isn't
    // ready keeps its last copied count.
    if (IsReady(weapons.Gun)) weapons.GunAmmo = static_cast<float>(weapons.Gun->numberOfBullets);
    if (IsReady(weapons.Missiles)) weapons.MissileAmmo = static_cast<float>(weapons.Missiles->numberOfBullets);
    if (IsReady(weapons.Bombs)) weapons.BombsAmmo = static_cast<float>(weapons.Bombs->numberOfBullets);
}

void FlightAI::SetMode(Mode mode) {
    AirInfo.mode = mode;
    // Stamps the time of the change. Places that write AirInfo.mode directly leave this time as it
    // was.
    targetSet.timestatetemp = Time::Now();
}

void FlightAI::StepMode() {
    switch (AirInfo.mode) {
        // Idle lasts a single step: it hands over to Waypoint, whose own step first runs in the
        // next frame.
        case Mode::Idle: SetMode(Mode::Waypoint); break;
        case Mode::Waypoint: StepWaypoint(); break;
        case Mode::Combat: StepCombat(); break;
        case Mode::Turn: StepTurn(); break;
        case Mode::TakeOff: StepTakeOff(); break;
        case Mode::Land: StepLand(); break;
        // Has no step of its own. Update can still end it, for instance by choosing Waypoint for
        // an AI craft with a running engine, enough fuel and no target.
        case Mode::EngineOff: break;
    }
}

void FlightAI::StepWaypoint() {
    if (HasTarget() && !FuelLow()) {
        const float distance = TargetInfo.TargetDistance;
        if (type == Type::JetFigther) {
            // Both limits must hold, so the smaller decides: with 100 and 40 the gun counts from
            // below 40. The helicopter's gun needs just AttackRangeMax.
            const bool gun =
                distance < targetSet.AttackRangeMax && distance < targetSet.AttackRangeMin && weapons.GunAmmo != 0;
            // Remaining missiles are reason enough to attack at any distance; for a jet, bombs are
            // too, but only under AI control.
            if (gun || weapons.MissileAmmo != 0 || (weapons.BombsAmmo != 0 && control == Control::AI)) {
                SetMode(Mode::Combat);
            }
            TargetInfo.angleOfAttack.y = AngleToTarget();
        } else if (type == Type::Helicopter) {
            // Measured before the choice, because the helicopter goes in with bombs alone only
            // when it points within kWeaponsLinedUp degrees of the target.
            const float angle = TargetInfo.angleOfAttack.y = AngleToTarget();
            const bool gun = distance < targetSet.AttackRangeMax && weapons.GunAmmo != 0;
            if (gun || weapons.MissileAmmo != 0 || (angle < kWeaponsLinedUp && weapons.BombsAmmo != 0)) {
                SetMode(Mode::Combat);
            }
        }
    }
    // Also runs in the frame that switches to Combat, so the place in the chain stays current for
    // the way back.
    AdvanceWaypoint();
}

// Takes every waypoint that already lies within the arrival radius, but goes round the chain once at most, so that a
// chain wholly within reach, or of one waypoint, leaves one current.
void FlightAI::AdvanceWaypoint() {
    const int count = static_cast<int>(Waypoint.waypoints.size());
    if (!Waypoint.waypointmp || count == 0) return;
    // With a radius of 20 and the current waypoint 5 away, followed by ones at 12 and 60, it moves
    // on twice and stops at the one 60 away. Four waypoints allow three moves at most.
    for (int passed = 0; passed < count - 1 && Waypoint.NextWayDistance > Waypoint.WayDistance; ++passed) {
        const int next = (Waypoint.currentWaypoint + 1) % count;
        const Ref<SceneObject> waypoint = Waypoint.waypoints[next];
        // An empty entry ends the search, and the last waypoint reached stays current.
        if (!waypoint) break;
        Waypoint.currentWaypoint = next;
        Waypoint.waypointmp = waypoint;
        Waypoint.WaypointPosition = waypoint->Position();
        // Measured again so that the loop condition judges the new waypoint and not the one just
        // passed.
        Waypoint.WayDistance = glm::distance(Object().Position(), Waypoint.WaypointPosition);
    }
}

void FlightAI::StepCombat() {
    if (control == Control::AI) {
        if (HasTarget()) {
            TargetInfo.angleOfAttack.x = TargetInfo.angleOfAttack.y = AngleToTarget();
            Sensors.Engine = true;
            // The gun's offset is added to y alone, while x keeps the bare angle. The missile and
            // bomb tests read y as well: at 3 degrees with an offset of 2, y is 5 and the
            // missiles, which need less than 4 here, aren't lined up.
            if (weapons.Gun && weapons.Gun->type == IWeapon::Type::Gun) TargetInfo.angleOfAttack.y += weapons.deltagun;
            if (weapons.Gun) weapons.Gun->EnemyInRange = TargetInfo.angleOfAttack.y < kGunLinedUp;
            if (weapons.Missiles) weapons.Missiles->EnemyInRange = TargetInfo.angleOfAttack.y < kMissilesLinedUp;
            Settings.PositionTarget = TargetInfo.Target->Position();
            // May change the mode to Turn. The three fire methods below check for Combat again and
            // then do nothing in that frame.
            shootTarget(Settings.PositionTarget);
        } else {
            SetMode(Mode::Waypoint);
        }
    }
    if (!IsPresent(weapons.Gun) && !IsPresent(weapons.Missiles) && !IsPresent(weapons.Bombs)) {
        // With all three slots empty there is nothing to fight with, so this overrides even a turn
        // that was just begun.
        AirInfo.mode = Mode::Waypoint;
    }
    FireGun();
    FireMissiles();
    FireBombs();
}

void FlightAI::FireGun() {
    if (!IsReady(weapons.Gun) || weapons.GunAmmo == 0 || AirInfo.mode != Mode::Combat) return;
    IWeapon& gun = *weapons.Gun;
    weapons.GunAmmo = static_cast<float>(gun.numberOfBullets);
    // The target has to be nearer than AttackRange; at or beyond it, the values StepCombat set for
    // this frame stand.
    if (gun.AttackRange <= TargetInfo.TargetDistance) return;
    // Within range this wider limit replaces the one from StepCombat: at 6 degrees the gun was
    // marked false against kGunLinedUp and becomes true here.
    const bool linedUp = TargetInfo.angleOfAttack.y < kWeaponsLinedUp;
    weapons.WepType = linedUp ? weapon::Gun : weapon::None;
    gun.EnemyInRange = Sensors.Shooting = linedUp;
    // It dips towards the target while it fires.
    if (linedUp) Settings.PositionTarget.y -= Settings.Speed / 3;
}

void FlightAI::FireMissiles() {
    if (!IsReady(weapons.Missiles) || weapons.MissileAmmo == 0 || AirInfo.mode != Mode::Combat) return;
    // Two limits work together: from kWeaponsLinedUp upwards nothing is touched, and between
    // kMissilesFire and that limit the rack is explicitly held back below.
    if (TargetInfo.angleOfAttack.y >= kWeaponsLinedUp || control != Control::AI) return;
    IWeapon& rack = *weapons.Missiles;
    weapons.MissileAmmo = static_cast<float>(rack.numberOfBullets);
    if (rack.AttackRange <= TargetInfo.TargetDistance) return;
    const bool linedUp = TargetInfo.angleOfAttack.y < kMissilesFire;
    // Written after FireGun, so WepType and Shooting now speak for the missiles. At 3 degrees,
    // with both in range, WepType goes from Gun to Missiles while the gun's own EnemyInRange stays
    // true.
    weapons.WepType = linedUp ? weapon::Missiles : weapon::None;
    rack.EnemyInRange = Sensors.Shooting = linedUp;
}

void FlightAI::FireBombs() {
    if (!IsReady(weapons.Bombs) || weapons.BombsAmmo == 0 || AirInfo.mode != Mode::Combat) return;
    // Bombs are for targets classed as Static, with the craft pointing almost straight at them.
    if (TargetInfo.targetType != TargetType::Static || TargetInfo.angleOfAttack.y >= kMissilesLinedUp ||
        control != Control::AI) {
        return;
    }
    IWeapon& rack = *weapons.Bombs;
    weapons.BombsAmmo = static_cast<float>(rack.numberOfBullets);
    if (rack.AttackRange <= TargetInfo.TargetDistance) return;
    // As the last of the three, bombs have the final say in WepType.
    weapons.WepType = weapon::Bombs;
    rack.EnemyInRange = Sensors.Shooting = true;
}

void FlightAI::StepTurn() {
    const bool isStatic = TargetInfo.targetType == TargetType::Static;
    // Until TargetBehaviorCal has classed a target there is nothing to turn from.
    if (!isStatic && TargetInfo.targetType != TargetType::Dynamic) return;
    // Must be read before the push below changes PositionTarget.
    const float height = AboveTerrain(Settings.PositionTarget.y);
    if (HasTarget()) TargetInfo.angleOfAttack.y = AngleToTarget();
    if (isStatic) targetSet.directionTurn.y = 0;
    if (Settings.RealBehavior) {
        // Pushes the goal onwards each frame by the heading plus the direction drawn when the turn
        // began. Just the horizontal part lasts, since y is set anew on the next statement.
        Settings.PositionTarget += (Object().Forward() + targetSet.directionTurn) * Settings.SpeedRate;
    }
    // The faster the craft, the higher it aims, and half as much over a Static target: at height
    // 12 and speed 40 the goal is 32 for Static and 52 for Dynamic.
    Settings.PositionTarget.y = height + Settings.Speed * (isStatic ? 0.5f : 1.0f);
    if (!isStatic && !HasTarget() && !FuelLow()) AirInfo.mode = Mode::Waypoint;
    // Drawn again every frame, so the distance at which the turn ends varies, but it always lies
    // beyond the minimum range. That gives the craft room before it attacks again.
    const float breakOff = isStatic ? targetSet.AttackGndRangeMin + static_cast<float>(Random::Range(10, 30))
                                    : targetSet.AttackRangeMin + static_cast<float>(Random::Range(1, 11));
    if (TargetInfo.TargetDistance > breakOff && !FuelLow()) SetMode(Mode::Combat);
}

void FlightAI::StepTakeOff() {
    Sensors.Engine = true;
    AirInfo.height = Object().Position().y;
    if (type == Type::Helicopter) {
        // The rotor force builds up by 0.1 per frame, so from zero it takes about 300 frames
        // before the climb starts.
        AirInfo.EngineForce += 0.1f;
        if (AirInfo.EngineForce > kClimbingEngineForce)
            Object().Translate(engine::kUp * Time::Delta(), engine::Space::World);
    } else {
        // Rolls along its own nose at twice Speed, gaining 0.1 per frame until kTakeOffSpeed is
        // passed; from then on the rotation below takes over.
        Object().Translate(engine::kForward * (2 * Settings.Speed * Time::Delta()));
        if (Settings.Speed > kTakeOffSpeed) {
            if (Settings.rb) {
                Quat rotation =
                    engine::Lerp(Object().Rotation(), Settings.mainRot, Time::FixedStep() * Settings.RotationSpeed);
                const Vec3 climb{0, AirInfo.height + kTakeOffClimb, 0};
                // Takes a point high above the world origin into the craft's own space; the y of
                // its direction, between -1 and 1, scales the pitch. At speed 24 and a value of
                // 0.5 the pitch is -18 degrees.
                const float nose = engine::Normalized(Object().InverseTransformPoint(climb)).y;
                Object().SetRotation(rotation * engine::Euler(-1.5f * Settings.Speed * nose, 0, 0));
            }
        } else if (Settings.Speed < Settings.SpeedMax) {
            Settings.Speed += 0.1f;
        }
    }
    if (AirInfo.height > kAirborneHeight) {
        Sensors.Gears = false;
        // Idle leads on to Waypoint in the next step, so the craft starts its route by itself.
        AirInfo.mode = Mode::Idle;
    }
}

// It glides down to a point on the ground ahead, so that it comes to rest there rather than in the air.
void FlightAI::StepLand() {
    const Vec3 ahead = engine::ProjectOnPlane(Object().Forward(), engine::kUp);
    // A craft pointing straight up or down has no level heading, so the previous goal is kept.
    if (glm::length(ahead) > 1e-5f) {
        Vec3 touchDown = Object().Position() + engine::Normalized(ahead) * kLandingApproach;
        const Ref<engine::Terrain> terrain = engine::Terrain::Active();
        // Without a terrain the ground counts as height 0.
        touchDown.y = (terrain ? terrain->SampleHeight(touchDown) : 0) + kLandingHeight;
        Settings.PositionTarget = touchDown;
    }
    // Slows by a thousandth of AirInfo.height per frame, 0.05 at a height of 50, until Speed is no
    // longer positive.
    if (Settings.Speed > 0) Settings.Speed -= AirInfo.height / 1000;
    // Breaks off the landing once fuel is no longer low, and goes back to the route by way of
    // Idle.
    if (!FuelLow() && control == Control::AI) AirInfo.mode = Mode::Idle;
}

// Targets.

Ref<SceneObject> FlightAI::FindClosestEnemy() {
    if (targetSet.TargetTag.empty()) targetSet.TargetTag = "Enemy";
    TargetInfo.Targets = engine::FindAllWithTag(targetSet.TargetTag);
    Ref<SceneObject> closest;
    float best = std::numeric_limits<float>::infinity();
    for (const auto& candidate : TargetInfo.Targets) {
        const Vec3 offset = candidate->Position() - Object().Position();
        // Squared distances order the candidates just as real ones would, without the square root.
        if (const float distance = glm::dot(offset, offset); distance < best) {
            best = distance;
            closest = candidate;
        }
    }
    // If nothing is found, the earlier target stays in place although null is returned.
    if (closest) TargetInfo.Target = closest;
    return closest;
}

void FlightAI::FindNearWay() {
    float best = std::numeric_limits<float>::infinity();
    for (int index = 0; index < static_cast<int>(Waypoint.waypoints.size()); ++index) {
        const Ref<SceneObject> waypoint = Waypoint.waypoints[index];
        if (!waypoint) continue;
        const Vec3 offset = waypoint->Position() - Object().Position();
        if (const float distance = glm::dot(offset, offset); distance < best) {
            best = distance;
            Waypoint.waypointmp = waypoint;
            // Stored together with the waypoint, because AdvanceWaypoint counts on from this
            // index.
            Waypoint.currentWaypoint = index;
            Waypoint.WaypointPosition = waypoint->Position();
        }
    }
}

void FlightAI::FindClosestWaypoint() {
    if (!Waypoint.WaypointBase) Waypoint.WaypointBase = engine::FindWithTag("Waypoint");
}

void FlightAI::TargetBehaviorCal() {
    if (!IsFighter() || !HasTarget()) return;
    TargetInfo.deltaheight = AboveTerrain(TargetInfo.Target->Position().y);
    targetSet.targetpositionTemp = TargetInfo.Target->Position();
    // A target at most 1 above the sampled ground is Static. At y 12.4 over ground at 11.5, the
    // rounded 12 leaves 0.5, so it is Static.
    TargetInfo.targetType = TargetInfo.deltaheight <= 1 ? TargetType::Static : TargetType::Dynamic;
}

// Fires nothing itself: it chooses the manoeuvre for the attack and returns true on every path,
// even when the target is beyond AttackRangeMax and nothing was done.
bool FlightAI::shootTarget(Vec3 targetPos) {
    const float distance = glm::distance(Object().Position(), targetPos);
    if (distance > targetSet.AttackRangeMax) return true;
    targetSet.attacking = true;
    const float height = AirInfo.height;
    const bool outOfBand = height < Settings.heightMin || height > Settings.heightMax;
    if (type == Type::JetFigther) {
        JetAttackTurns(distance, outOfBand);
    } else if (type == Type::Helicopter) {
        HelicopterAttackMoves(distance, outOfBand);
    }
    return true;
}

void FlightAI::JetAttackTurns(float distance, bool outOfBand) {
    const bool isStatic = TargetInfo.targetType == TargetType::Static;
    const bool isDynamic = TargetInfo.targetType == TargetType::Dynamic;
    // The tests aren't exclusive. Close to a Static target this draws a direction and stays in
    // Combat, then the next line may draw another and switch to Turn; the last draw stands.
    if (distance < targetSet.AttackRangeMin && AirInfo.height > Settings.heightMin) turnPositionChase();
    if (isStatic && (distance < targetSet.AttackGndRangeMin || outOfBand)) turnPosition();
    if (isDynamic && distance > targetSet.AttackRangeMin && outOfBand) turnPosition();
}

void FlightAI::HelicopterAttackMoves(float distance, bool outOfBand) {
    // With a SpeedRate of 5 and a fixed step of 0.02, the speed changes by 0.1 per call.
    const float change = Settings.SpeedRate * Time::FixedStep();
    if (distance < targetSet.AttackRangeMin && !FuelLow()) {
        SetGravity(true);
        if (outOfBand && TargetInfo.targetType == TargetType::Static) {
            // Out of the height band it slows for a Static target and speeds up for a Dynamic one,
            // turning away in both cases.
            Settings.Speed -= change;
            turnPosition();
        }
        if (outOfBand && TargetInfo.targetType == TargetType::Dynamic) {
            Settings.Speed += change;
            turnPosition();
        }
    } else if (Settings.Speed > 0 && !FuelLow()) {
        Settings.Speed -= change;
        // Outside the minimum range it loses speed bit by bit and hangs without gravity, so it can
        // stand off and shoot.
        SetGravity(false);
        if (outOfBand) turnPositionDn();
    } else {
        // Reached when the speed is used up or fuel is low; it also lifts a slightly negative
        // speed back to 0.
        Settings.Speed = 0;
    }
}

namespace {
Vec3 DrawTurn(int from, int to) {
    // The added 1 shifts the lower bound: drawing from -1 gives 0 at the least, from 10 gives 11,
    // so no part is negative.
    const auto draw = [&] { return static_cast<float>(Random::Range(from, to) + 1); };
    const float x = draw();
    const float y = draw();
    return {x, y, draw()};
}
}  // namespace

void FlightAI::turnPosition() {
    targetSet.directionTurn = DrawTurn(-1, 2);
    // Of the three turn methods this one alone changes the mode; the other two store a new
    // direction and time and leave the craft in Combat.
    SetMode(Mode::Turn);
    targetSet.attacking = false;
}

void FlightAI::turnPositionChase() {
    targetSet.directionTurn = DrawTurn(10, 30);
    targetSet.timestatetemp = Time::Now();
    // Takes back the flag that shootTarget set just before calling.
    targetSet.attacking = false;
}

void FlightAI::turnPositionDn() {
    targetSet.directionTurn = DrawTurn(-1, 30);
    targetSet.timestatetemp = Time::Now();
    targetSet.attacking = false;
}

// Helpers.

float FlightAI::AngleToTarget() const {
    // Without a target the last angle is repeated, so callers can assign the result without a
    // check.
    if (!HasTarget()) return TargetInfo.angleOfAttack.y;
    const Vec3 forward = Object().Forward();
    const Vec3 toTarget = TargetInfo.Target->Position() - Object().Position();
    const float lengths = glm::length(forward) * glm::length(toTarget);
    // With the target on the craft's own position there is no angle to measure, and 0 counts as
    // lined up.
    if (lengths < 1e-15f) return 0;
    // Rounding can push the cosine slightly past 1, where acos gives NaN; the clamp prevents that.
    // A cosine of 0.5 gives 60 degrees.
    return std::acos(std::clamp(glm::dot(forward, toTarget) / lengths, -1.0f, 1.0f)) * kDegreesPerRadian;
}

float FlightAI::AboveTerrain(float height) const {
    const Ref<engine::Terrain> terrain = engine::Terrain::Active();
    if (!terrain) return height;
    // The ground is sampled beneath this craft, whichever height is passed in, and the height is
    // rounded first. Without a terrain it comes back unrounded.
    return std::nearbyint(height) - terrain->SampleHeight(Object().Position());
}

void FlightAI::SetGravity(bool on) const {
    // A craft without a rigidbody is allowed; this then does nothing, and the two getters below
    // return zero.
    if (Settings.rb) Settings.rb->SetUseGravity(on);
}

Vec3 FlightAI::Velocity() const {
    return Settings.rb ? Settings.rb->Velocity() : engine::kZero;
}

float FlightAI::BodyMass() const {
    return Settings.rb ? Settings.rb->Mass() : 0;
}

}  // namespace Flight
