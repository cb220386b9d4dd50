// The flight AI's motion: the physics step that turns the steering target into velocity, the rotors, and flying by
// hand.
#include "engine/input/Input.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/drawables/TrailRenderer.h"
#include "game/enemies/flight/FlightAI.h"
#include "game/enemies/flight/FlightWeapons.h"

namespace Flight {
namespace {

// Also the hovering point when flying by hand: above it the aircraft climbs, below it it sinks.
constexpr float kBlurredEngineForce = 30;
// With a 0.02 s step this burns 0.5 a second, so a tank of 100 takes 7500 steps to reach a
// `FuelMin` of 25.
constexpr float kFuelPerStep = 0.01f;
// The speed at which flames and trails last one second; at 100 they last half of one.
constexpr float kEffectSpeed = 200;
constexpr float kTrailRoll = 5;
constexpr float kAvoidYaw = 10;
constexpr float kMissilesLinedUp = 4;
constexpr float kHelicopterBank = 25;
constexpr float kTransportBank = 45;
constexpr float kDeathSeconds = 0.8f;

Vec3 Axis(FlightAI::RotorAngle angle) {
    switch (angle) {
        case FlightAI::RotorAngle::X: return engine::kRight;
        case FlightAI::RotorAngle::Y: return engine::kUp;
        case FlightAI::RotorAngle::Z: return engine::kForward;
    }
    return engine::kRight;
}

}  // namespace

// The order matters. The rays may change the speed and gravity, then the fuel check may stop the
// engine, and only then is it decided whether to steer. An aircraft whose tank has just run dry is
// therefore not steered in that same step.
void FlightAI::FixedUpdate() {
    const float step = Time::FixedStep();
    // Without a target the last angle stays in place.
    if (HasTarget()) TargetInfo.angleOfAttack.y = AngleToTarget();
    AirInfo.height = Object().Position().y;
    // With nothing to hunt it speeds up to `SpeedMax`, not just to cruise speed: from 30 to 60 at
    // a rate of 10 takes three seconds.
    if (!HasTarget() && Settings.Speed < Settings.SpeedMax) Settings.Speed += Settings.SpeedRate * step;
    if (Settings.rayMod == Rays::Yes) CastObstacleRays();
    BurnFuel();
    // Read before `Steer` writes a new velocity, so the effects follow the speed the body really
    // had.
    AirInfo.RealSettingsSpeed = glm::length(Velocity());
    if (Sensors.Engine && !Sensors.Gears) {
        DriveEffects();
        // A landing aircraft that has bled off all its speed would hang where it is; it comes down instead.
        if (OutOfSpeedToLand()) SetGravity(true);
        // `Steer` would write the velocity again and undo the fall that gravity has just been
        // given.
        if (control == Control::AI && !OutOfSpeedToLand()) Steer();
        Settings.yaw = engine::Lerp(Settings.yaw, 0.0f, engine::Clamp01(step));
        // `MoveSpeed` trails behind `Speed`, which softens speed changes, since `Steer` adds the
        // two.
        Settings.MoveSpeed = engine::Lerp(Settings.MoveSpeed, Settings.Speed, engine::Clamp01(step));
        if (Settings.rb && IsFighter()) FindClosestEnemy();
    }
    // `height` is the world's y, not the distance to the terrain, so this start only happens near
    // y = 0 or lower.
    if (Sensors.Engine && AirInfo.height < 1 && Sensors.Gears && control == Control::AI) AirInfo.mode = Mode::TakeOff;
}

void FlightAI::CastObstacleRays() {
    const float step = Time::FixedStep();
    const Vec3 ahead = Object().Forward() * Settings.RaySize;
    const Vec3 up = Object().Up();
    const float length = Settings.RaySize + Settings.Speed;
    // The direction is normalized, so only `reach` sets the ray's length. A zero direction, as
    // with a `RaySize` of 0, counts as no hit.
    const auto hits = [&](Vec3 direction, float reach) {
        if (glm::length(direction) < 1e-5f) return false;
        return engine::Physics::Raycast({Object().Position(), engine::Normalized(direction)}, reach, Settings.HitLayer)
            .has_value();
    };
    const auto turn = [&](float degrees, Vec3 axis) { return engine::AngleAxis(degrees, axis) * ahead; };

    if (weapons.Missiles) weapons.Missiles->EnemyInRange = TargetInfo.angleOfAttack.y < kMissilesLinedUp;
    // Yaws away from the side that was hit. When both sides are blocked the first test wins, so
    // the two turns never cancel each other.
    if (hits(turn(-Settings.RayAngle / 2, up), length)) {
        if (Settings.findWay) Object().Rotate({0, kAvoidYaw * step, 0}, engine::Space::World);
    } else if (hits(turn(Settings.RayAngle / 2, up), length)) {
        if (Settings.findWay) Object().Rotate({0, -kAvoidYaw * step, 0}, engine::Space::World);
    }
    if (hits(turn(-Settings.RayAngle / 2, -up), length) && Settings.findWay) {
        Object().Translate(engine::kUp * step, engine::Space::World);
    }
    // The nose ray works without `findWay`. It grows with speed: with a `RaySize` of 10 it reaches
    // 8 units at speed 30 and 11 at speed 60.
    if (hits(ahead, (0.5f + 0.01f * Settings.Speed) * Settings.RaySize)) {
        Object().Translate(engine::kUp * step, engine::Space::World);
        if (Settings.Speed > 0 && Settings.Speed < Settings.SpeedMax) {
            // This can step just below zero, as 0.1 less 0.2 gives -0.1; if the way is still
            // blocked, the next step takes the other branch and restores 0.
            Settings.Speed -= Settings.SpeedRate * step;
        } else {
            Settings.Speed = 0;
        }
        // Keeps an aircraft that has braked to a halt from dropping. An empty tank or a stalled
        // landing is handled later in the step and can turn gravity back on.
        SetGravity(false);
    } else if (Settings.Speed < Settings.SpeedTmp && !FuelLow() && Settings.Speed < Settings.SpeedMax) {
        Settings.Speed += Settings.SpeedRate * step;
    }
}

void FlightAI::BurnFuel() {
    if (!Fuel.UnlimitFuel && Sensors.Engine) Fuel.Fuel -= kFuelPerStep;
    // Worked out anew each step, so refuelling clears it. It applies to unlimited fuel too: a tank
    // set below `FuelMin` counts as low although it never drains.
    Sensors.FuelLow = Fuel.Fuel < Fuel.FuelMin;
    // Nothing in this step starts the engine again, so refuelling alone does not bring it back.
    if (Fuel.Fuel < 0) {
        Sensors.Engine = false;
        SetGravity(true);
    }
    if (Fuel.Fuel < Fuel.FuelMin) TargetInfo.Target = {};
}

void FlightAI::DriveEffects() {
    const float length = AirInfo.RealSettingsSpeed / kEffectSpeed;
    for (const auto& burner : effects.AfterBurner) {
        if (burner) burner->SetStartLifetime(length);
    }
    const bool banked = Object().EulerAngles().z > kTrailRoll;
    for (const auto& trail : effects.WindTrail) {
        if (trail) trail->time = banked ? length : 0;
    }
}

// Smooths twice: `positionTarget` chases `PositionTarget`, and the rotation chases the direction
// to it. With a damping of 10 and a 0.02 s step, a gap of 100 closes by 20, then by 16, so a
// sudden change of goal does not jerk the nose.
void FlightAI::Steer() {
    const float step = Time::FixedStep();
    Settings.positionTarget =
        engine::Lerp(Settings.positionTarget, Settings.PositionTarget, engine::Clamp01(step * Settings.DampingTarget));
    // In the aircraft's own space, x tells how far the goal lies to the side and y how far above;
    // these drive the bank and pitch below.
    const Vec3 local = Object().InverseTransformPoint(Settings.positionTarget);
    const Vec3 toward = glm::length(local) < 1e-5f ? engine::kZero : engine::Normalized(local);
    const Vec3 offset = Settings.positionTarget - Object().Position();
    // On the goal itself the last `mainRot` is kept.
    if (glm::length(offset) > 1e-5f) Settings.mainRot = engine::LookRotation(offset);

    Quat rotation = Object().Rotation();
    // Once `MoveSpeed` has caught up, this is twice `Speed`: 60 for a setting of 30.
    const float speed = Settings.Speed + Settings.MoveSpeed;
    if (type == Type::JetFigther) {
        // At a `RotationSpeed` of 25 and a 0.02 s step the blend is 0.005 for a jet, 0.05 for a
        // helicopter and 0.5 for a transport.
        rotation = engine::Lerp(rotation, Settings.mainRot, step * Settings.RotationSpeed * 0.01f);
        // Added on top of the blend each step. A goal half to the side, x = 0.5, rolls the jet 5
        // degrees, and the pull towards `mainRot` works against the build-up.
        rotation = rotation * engine::Euler(-2 * toward.y, 0, -10 * toward.x);
    } else {
        const bool helicopter = type == Type::Helicopter;
        const float bank = helicopter ? kHelicopterBank : kTransportBank;
        Settings.rotationZ = std::clamp(Settings.rotationZ, -bank, bank);
        rotation = engine::Lerp(rotation, Settings.mainRot, step * Settings.RotationSpeed * (helicopter ? 0.1f : 1));
        rotation = rotation * engine::Euler(-toward.y, 0, -toward.x);
    }
    Object().SetRotation(rotation);
    Vec3 velocity = (rotation * engine::kForward) * speed;
    if (type != Type::JetFigther && Settings.rb) {
        // `Speed` can be slightly negative after braking; the floor of 0 stops that from pushing
        // backwards.
        Settings.rb->AddForce(Object().Forward() * std::max(0.0f, Settings.Speed * BodyMass()));
    }
    // Closes a tenth of the difference per step at a damping of 5 and a 0.02 s step, so the
    // aircraft drifts through its turns.
    if (!Settings.RealBehavior)
        velocity = engine::Lerp(Velocity(), velocity, engine::Clamp01(step * Settings.DampingVelocity));
    if (Settings.rb) Settings.rb->SetVelocity(velocity);
}

void FlightAI::SpinRotors() {
    SpinRotor(Helicoper.MainRotor, Helicoper.RotorAngleM, Helicoper.BlurMainRotor, Helicoper.RotorAngleBM);
    SpinRotor(Helicoper.RearRotor, Helicoper.RotorAngleR, Helicoper.BlurRearRotor, Helicoper.RotorAngleBR);
}

// The turn is per frame, so the spin follows the frame rate.
void FlightAI::SpinRotor(Ref<SceneObject> rotor, RotorAngle axis, Ref<SceneObject> blurred,
                         RotorAngle blurredAxis) const {
    // Without a solid rotor the blurred one is left alone as well.
    if (!rotor) return;
    const bool blur = AirInfo.EngineForce > kBlurredEngineForce;
    // The solid rotor hides only if there is a blurred one to take its place.
    rotor->SetActive(!blur || !blurred);
    if (blurred) blurred->SetActive(blur);
    SceneObject& turning = blur && blurred ? *blurred : *rotor;
    turning.Rotate(Axis(blur ? blurredAxis : axis) * AirInfo.EngineForce);
}

// Flying by hand.

void FlightAI::FlyByHand() {
    using engine::Input;
    using engine::Key;
    // Changes by a fixed amount per call, not per second: from 0.1 it takes about 300 calls to
    // pass the hovering point. Shift wins when both keys are held.
    if (Input::IsHeld(Key::LeftShift)) {
        AirInfo.EngineForce += 0.1f;
    } else if (Input::IsHeld(Key::LeftControl) && AirInfo.EngineForce > 0) {
        AirInfo.EngineForce -= 0.12f;
    }
    // A force of 40 climbs 4 units a second. A force of 20 sinks 2, with gravity on top. At
    // exactly 30 it neither moves nor falls.
    const float lift = Time::Delta() * AirInfo.EngineForce / 10;
    if (AirInfo.EngineForce > kBlurredEngineForce) Object().Translate(engine::kUp * lift, engine::Space::World);
    if (AirInfo.EngineForce < kBlurredEngineForce) Object().Translate(-engine::kUp * lift, engine::Space::World);
    SetGravity(AirInfo.EngineForce < kBlurredEngineForce);
    Keyboard.hMove = {Input::Axis(Keyboard.horizontalAxis) * 0.5f, Input::Axis(Keyboard.verticalAxis)};

    const bool held = Input::IsHeld(Key::Pointer);
    // Letting go of the pointer stops every slot, not just the chosen one.
    for (const auto& slot : {weapons.Gun, weapons.Missiles, weapons.Bombs}) {
        if (slot && !held) slot->fire = false;
    }
    // Only the gun is held back by the distance to the target; missiles and bombs fire at any
    // range.
    if (held && weapons.indexWps == 1 && weapons.Gun && weapons.Gun->AttackRange > TargetInfo.TargetDistance) {
        weapons.Gun->fire = true;
    }
    if (held && weapons.indexWps == 2 && weapons.Missiles) weapons.Missiles->fire = true;
    if (held && weapons.indexWps == 3 && weapons.Bombs) weapons.Bombs->fire = true;
    // The index picks the weapon here, and `Rockets` has no place in it. The wheel is read
    // afterwards, so a new choice takes effect on the next call, and it stops at both ends instead
    // of wrapping round.
    constexpr std::array kChoices{weapon::None, weapon::Gun, weapon::Missiles, weapon::Bombs};
    if (weapons.indexWps >= 0 && weapons.indexWps <= 3) weapons.WepType = kChoices[weapons.indexWps];
    if (Input::Scroll() > 0) weapons.indexWps = std::min(weapons.indexWps + 1, 3);
    if (Input::Scroll() < 0) weapons.indexWps = std::max(weapons.indexWps - 1, 0);

    // A transport gets neither branch: by hand it only rises and sinks.
    if (type == Type::Helicopter) {
        MoveProcess();
        TiltProcess();
    } else if (type == Type::JetFigther) {
        Object().Translate(engine::kForward * (2 * Settings.Speed * Time::Delta()));
        TiltProcessAir();
    }
}

void FlightAI::MoveProcess() {
    const float x = Keyboard.hMove.x;
    const float y = Keyboard.hMove.y;
    const float step = Time::FixedStep();
    // Forward input weakens the turn. With a percentage of 1.5, full forward leaves half of x,
    // half forward leaves x as it is, and pulling back does not change it.
    const float turn = engine::Lerp(x, x * (Keyboard.turnTiltForcePercent - std::abs(y)), engine::Clamp01(y));
    Keyboard.hTurn =
        engine::Lerp(Keyboard.hTurn, Keyboard.TurnForce * turn, engine::Clamp01(step * Keyboard.TurnForce));
    if (!Settings.rb) return;
    Settings.rb->AddRelativeTorque(engine::kUp * (Keyboard.hTurn * BodyMass()));
    // Pulling back gives no reverse thrust.
    Settings.rb->AddRelativeForce(engine::kForward * std::max(0.0f, y * Keyboard.ForwardForce * BodyMass()));
}

// Eases towards 20 degrees of pitch at full forward and, since x is halved on input, 15 degrees of
// roll at full sideways. The yaw is kept, because the torque from `MoveProcess` owns it.
void FlightAI::TiltProcess() {
    const float blend = engine::Clamp01(Time::Delta());
    Keyboard.hTilt.x = engine::Lerp(Keyboard.hTilt.x, Keyboard.hMove.x * Keyboard.TurnTiltForce, blend);
    Keyboard.hTilt.y = engine::Lerp(Keyboard.hTilt.y, Keyboard.hMove.y * Keyboard.ForwardTiltForce, blend);
    Object().SetLocalEulerAngles({Keyboard.hTilt.y, Object().LocalEulerAngles().y, -Keyboard.hTilt.x});
}

void FlightAI::TiltProcessAir() {
    const float blend = engine::Clamp01(Time::Delta());
    const float x = Keyboard.hMove.x;
    const float y = Keyboard.hMove.y;
    Keyboard.hTilt.x = engine::Lerp(Keyboard.hTilt.x, 2 * x * Keyboard.TurnTiltForce, blend);
    Keyboard.hTilt.y = engine::Lerp(Keyboard.hTilt.y, 2 * y * Keyboard.ForwardTiltForce, blend);
    Object().SetLocalEulerAngles({Keyboard.hTilt.y, Object().LocalEulerAngles().y, -Keyboard.hTilt.x});
    // The next call sets pitch and roll afresh but keeps the yaw, so the lasting part of this turn
    // is the change of heading that comes from pitching while banked.
    Object().SetRotation(Object().Rotation() * engine::Euler(y, 0, x));
}

void FlightAI::TiltProcess2() {
    const float blend = engine::Clamp01(Time::Delta());
    const float y = Keyboard.hMove.y;
    Keyboard.hTilt.x = engine::Lerp(Keyboard.hTilt.x, Keyboard.hMove.x * Keyboard.TurnTiltForce, blend);
    // Stored with the opposite sign to `TiltProcess` and negated again when applied, so the pitch
    // comes out the same. Switching between the two methods would make `hTilt.y` swing through
    // zero.
    Keyboard.hTilt.y = engine::Lerp(Keyboard.hTilt.y, -y * Keyboard.ForwardTiltForce, blend);
    Object().SetLocalEulerAngles({-Keyboard.hTilt.y, Object().LocalEulerAngles().y, -Keyboard.hTilt.x});
    // Starts from the tilt just set and leans 2.5% towards `mainRot` at a `RotationSpeed` of 25
    // and a 0.02 s step.
    Quat rotation =
        engine::Lerp(Object().Rotation(), Settings.mainRot, Time::FixedStep() * Settings.RotationSpeed * 0.05f);
    const Vec3 local = Object().InverseTransformPoint(Settings.positionTarget);
    const Vec3 toward = glm::length(local) < 1e-5f ? engine::kZero : engine::Normalized(local);
    Object().SetRotation(rotation * engine::Euler(5 * toward.y, 0, 10 * toward.x));
}

// Closes a fifth of the gap in a 0.02 s frame, 30 to 36 on the way to 60. Frames of 0.1 s or
// longer reach `SpeedMax` at once, and the clamp prevents overshoot.
void FlightAI::SpeedUp() {
    Settings.Speed = engine::Lerp(Settings.Speed, Settings.SpeedMax, engine::Clamp01(Time::Delta() * 10));
}

// The explosion appears at once, while the aircraft itself stays for `kDeathSeconds`. Each call
// spawns an explosion of its own.
void FlightAI::Death() {
    if (effects.Explode) engine::Instantiate(effects.Explode, Object().Position(), Object().Rotation());
    engine::Log::Info(Object().Name() + "Dead");
    engine::Destroy(Object(), kDeathSeconds);
}

}  // namespace Flight
