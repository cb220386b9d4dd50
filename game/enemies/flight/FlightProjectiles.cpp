/*
 * Flies the rounds fired in the air and ends them. A weapon slot's round keeps its course or
 * homes, and disappears at its first contact. The launcher's missile steers in its frame update
 * and sets its velocity in the physics step, so the two share its rotation, speed and target. The
 * tag-seeking missile has no physics body here and moves its own position each frame. All of them
 * guard against zero-length directions before normalizing or looking along them.
 */
#include "game/enemies/flight/FlightProjectiles.h"

#include "engine/physics/Rigidbody.h"
#include "platform/device/Preferences.h"

#include <cmath>

namespace Flight {
namespace {

constexpr float kStill = 1e-5f;
constexpr float kEffectSeconds = 5;

// At the point itself there is no direction to look in, so the caller's `otherwise` comes back
// unchanged.
Quat LookAt(const SceneObject& from, Vec3 point, Quat otherwise) {
    const Vec3 offset = point - from.Position();
    return glm::length(offset) < kStill ? otherwise : engine::LookRotation(offset);
}

/// Turns `from` towards `to` by at most that many radians, keeping its length.
Vec3 RotateTowards(Vec3 from, Vec3 to, float maxRadians) {
    const float length = glm::length(from);
    if (length < kStill || glm::length(to) < kStill) return from;
    const Vec3 a = from / length;
    const Vec3 b = engine::Normalized(to);
    // Rounding can push the dot product of two unit vectors just past 1, where `acos` gives NaN;
    // the clamp prevents that.
    const float angle = std::acos(std::clamp(glm::dot(a, b), -1.0f, 1.0f));
    // A turn that fits in the allowance lands exactly on the goal. With 0.1 allowed, a 0.06 gap
    // closes at once, while a 0.5 gap leaves 0.4.
    if (angle <= maxRadians || angle < kStill) return b * length;
    Vec3 axis = glm::cross(a, b);
    // Opposite vectors have a zero cross product and so no axis of their own; up stands in.
    if (glm::length(axis) < kStill) axis = engine::kUp;
    return glm::angleAxis(maxRadians, engine::Normalized(axis)) * a * length;
}

}  // namespace

// A weapon slot's round.

void IMoverBullet::Describe(engine::Fields<IMoverBullet>& fields) {
    fields.Add("type", &IMoverBullet::type);
    fields.Add("Lifetime", &IMoverBullet::Lifetime);
    fields.Add("Speed", &IMoverBullet::Speed);
    fields.Add("SpeedMax", &IMoverBullet::SpeedMax);
    fields.Add("SpeedMult", &IMoverBullet::SpeedMult);
    fields.Add("RigidbodyProjectile", &IMoverBullet::RigidbodyProjectile);
    fields.Add("Target", &IMoverBullet::Target);
    fields.Add("destroy", &IMoverBullet::destroy);
    fields.Add("damage", &IMoverBullet::damage);
    fields.Add("explosionForce", &IMoverBullet::explosionForce);
    fields.Add("explosionRadius", &IMoverBullet::explosionRadius);
    fields.Add("rotationSpeed", &IMoverBullet::rotationSpeed);
}

void IMoverBullet::Start() {
    rb = GetComponent<engine::Rigidbody>();
    engine::Destroy(Object(), static_cast<float>(Lifetime));
}

void IMoverBullet::Update() {
    // Without a body the round neither homes nor gains speed.
    if (!rb) return;
    const float delta = Time::Delta();
    // Bullets and flares ignore `Target` even when it is set.
    if (Target && (type == Type::Missile || type == Type::Bomb)) Home(delta);
    if (RigidbodyProjectile) {
        // A body at rest has no direction of travel, so the round keeps its rotation.
        if (glm::length(rb->Velocity()) > kStill) Object().SetRotation(engine::LookRotation(rb->Velocity()));
    } else {
        rb->SetVelocity(Object().Forward() * Speed);
    }
    Speed += SpeedMult * Time::FixedStep();
}

// Closes a share `delta` of the remaining angle each frame: at 0.02 s, a 90 degree error shrinks
// by 1.8 degrees. A bomb is only turned; a missile is also moved and gains one extra unit of speed
// per second.
void IMoverBullet::Home(float delta) {
    TargetAxis = Target->Position();
    Object().SetRotation(engine::Slerp(Object().Rotation(), LookAt(Object(), TargetAxis, Object().Rotation()), delta));
    if (type != Type::Missile) return;
    Speed += delta;
    Object().SetPosition(engine::MoveTowards(Object().Position(), TargetAxis, Speed * delta));
}

void IMoverBullet::OnCollisionEnter(const engine::Collision& /*collision*/) {
    // The round is deactivated below before it is destroyed, so a second contact arriving in
    // between leaves no second effect.
    if (!Object().IsActive()) return;
    if (destroy) {
        // The effect hangs from the round's parent, not from the round, so it outlives it and
        // needs its own timer.
        SceneObject& effect = engine::Instantiate(destroy, Object().Position(), Object().Rotation(), Object().Parent());
        engine::Destroy(effect, kEffectSeconds);
    }
    Object().SetActive(false);
    engine::Destroy(Object());
}

// A launcher's seeking missile.

void IMoverMissile::Describe(engine::Fields<IMoverMissile>& fields) {
    fields.Extends<IWeaponBase>();
    fields.Add("Target2", &IMoverMissile::Target2);
    fields.Add("Player", &IMoverMissile::Player);
    fields.Add("Damping", &IMoverMissile::Damping);
    fields.Add("Speed", &IMoverMissile::Speed);
    fields.Add("SpeedMax", &IMoverMissile::SpeedMax);
    fields.Add("SpeedMult", &IMoverMissile::SpeedMult);
    fields.Add("Noise", &IMoverMissile::Noise);
    fields.Add("TargetLockDirection", &IMoverMissile::TargetLockDirection);
    fields.Add("DistanceLock", &IMoverMissile::DistanceLock);
    fields.Add("DurationLock", &IMoverMissile::DurationLock);
    fields.Add("Seeker", &IMoverMissile::Seeker);
    fields.Add("LifeTime", &IMoverMissile::LifeTime);
}

void IMoverMissile::Start() {
    timeCount = Time::Now();
    engine::Destroy(Object(), LifeTime);
    // `Target` may be dropped or replaced in flight. This copy keeps the first one, which the lock
    // flag is judged by.
    Target2 = Target;
    lockedPlayer = platform::Preferences::GetInt(kLockKey);
}

void IMoverMissile::FixedUpdate() {
    const float step = Time::FixedStep();
    if (const auto body = GetComponent<engine::Rigidbody>()) {
        Vec3 velocity = Object().Forward() * Speed * step;
        // Fresh jitter each physics step, along the world's axes rather than the missile's own.
        const float x = Random::Range(-Noise.x, Noise.x);
        const float y = Random::Range(-Noise.y, Noise.y);
        velocity += Vec3{x, y, Random::Range(-Noise.z, Noise.z)};
        body->SetVelocity(velocity);
    }
    // The limit is tested before the gain, so the speed can end up to one step's gain above
    // `SpeedMax`.
    if (Speed < SpeedMax) Speed += SpeedMult * step;
    // A missile launched at the player raises the flag every step. Another one writes 0 only if
    // the flag was 0 at its launch, so it leaves a lock that was already there.
    if (Target2 && Target2 == Player) {
        platform::Preferences::SetInt(kLockKey, 1);
    } else if (lockedPlayer == 0) {
        platform::Preferences::SetInt(kLockKey, 0);
    }
}

void IMoverMissile::Update() {
    if (Target) {
        const Quat look = LookAt(Object(), Target->Position(), Object().Rotation());
        // With `Damping` 3 and a 0.02 s frame, 6% of the remaining angle closes: 3 degrees out of
        // 50.
        Object().SetRotation(engine::Slerp(Object().Rotation(), look, Time::Delta() * Damping));
        const Vec3 offset = Target->Position() - Object().Position();
        // Tested after the turn, against the new heading. At 0.5 the target is lost once it is
        // more than 60 degrees off the nose.
        if (glm::length(offset) > kStill &&
            glm::dot(engine::Normalized(offset), Object().Forward()) < TargetLockDirection) {
            Target = {};
        }
    }
    if (Seeker) {
        // The wait holds back only the search; the steering above already runs. A `DurationLock`
        // of 40 skips 41 frames, because the count starts at 0 and the test includes 40.
        if (timetorock <= DurationLock) {
            ++timetorock;
            return;
        }
        // After a drop `locked` is still true, so this frame does not search. The line below
        // clears it and the next frame can.
        if (!locked && !Target) Search();
    }
    if (!Target) locked = false;
}

// Picks the nearest candidate across all tags that is inside both the range and the cone. On equal
// distances the first one found stays.
void IMoverMissile::Search() {
    float best = std::numeric_limits<float>::infinity();
    for (const std::string& tag : TargetTag) {
        for (const auto& candidate : engine::FindAllWithTag(tag)) {
            const Vec3 offset = candidate->Position() - Object().Position();
            const float distance = glm::length(offset);
            // The lower bound also keeps the division below from dividing by zero.
            if (distance < kStill || distance >= static_cast<float>(DistanceLock)) continue;
            if (glm::dot(offset / distance, Object().Forward()) < TargetLockDirection) continue;
            locked = true;
            if (distance < best) {
                best = distance;
                Target = candidate;
            }
        }
    }
}

// The stand-alone missile.

void HomingMissile::Describe(engine::Fields<HomingMissile>& fields) {
    fields.Add("speed", &HomingMissile::speed);
    fields.Add("rotationSpeed", &HomingMissile::rotationSpeed);
    fields.Add("focusDistance", &HomingMissile::focusDistance);
    fields.Add("target", &HomingMissile::target);
    fields.Add("isFollowingTarget", &HomingMissile::isFollowingTarget);
    fields.Add("targetTag", &HomingMissile::targetTag);
    fields.Add("faceTarget", &HomingMissile::faceTarget);
}

// It first flies the way it faces, so that one launched already inside its focus still goes on.
void HomingMissile::Start() {
    tempVector = Object().Forward();
    if (targetTag.empty()) {
        engine::Log::Error(enterTagPls);
    } else if (const auto found = engine::FindWithTag(targetTag)) {
        target = found;
    }
}

void HomingMissile::Update() {
    if (targetTag.empty()) return engine::Log::Error(enterTagPls);
    if (!target) return;
    const Vec3 toTarget = target->Position() - Object().Position();
    // Nothing in this class turns following on again, so a missile that has come this close does
    // not circle back.
    if (glm::length(toTarget) < focusDistance) isFollowingTarget = false;
    if (faceTarget) {
        Turn(toTarget);
    } else {
        Fly(toTarget);
    }
}

// Moves without turning the object. `tempVector` is renewed while following, so afterwards the
// missile keeps its last course.
void HomingMissile::Fly(Vec3 toTarget) {
    const float step = speed * Time::Delta();
    if (isFollowingTarget) {
        if (glm::length(toTarget) > kStill) tempVector = engine::Normalized(toTarget);
        Object().SetPosition(engine::MoveTowards(Object().Position(), target->Position(), step));
    } else {
        Object().SetPosition(Object().Position() + tempVector * step);
    }
}

// The new heading is applied after the move, so each frame flies along the heading the previous
// one left.
void HomingMissile::Turn(Vec3 toTarget) {
    const Vec3 forward = RotateTowards(Object().Forward(), toTarget, rotationSpeed * Time::Delta());
    MoveForward(Time::Delta());
    if (isFollowingTarget && glm::length(forward) > kStill) Object().SetRotation(engine::LookRotation(forward));
}

// `rate` is a time in seconds: at speed 15, 0.02 moves it 0.3 units along its own nose.
void HomingMissile::MoveForward(float rate) {
    Object().Translate(engine::kForward * (speed * rate));
}

}  // namespace Flight
