#pragma once

#include "engine/physics/ContactListener.h"
#include "game/enemies/flight/FlightWeapons.h"

namespace engine {
class Rigidbody;
}

namespace Flight {

/// The round of a weapon slot: a straight bullet, a missile that homes on the slot's target, a bomb or a flare. It
/// ends on the first thing it meets, or when its life is over.
class IMoverBullet : public engine::Component, public engine::ContactListener {
public:
    enum class Type { Bullet, Missile, Bomb, Flare };

    Type type = Type::Bullet;
    /// Whole seconds.
    int Lifetime = 0;
    float Speed = 80;
    float SpeedMax = 80;
    /// What it gains per second.
    float SpeedMult = 1;
    /// Physics moves it, and it only turns to face its way.
    bool RigidbodyProjectile = false;
    /// Where the target was last.
    Vec3 TargetAxis = engine::kZero;
    Ref<SceneObject> Target;
    /// Left where it hits.
    Template destroy;
    Ref<engine::Rigidbody> rb;
    float damage = 70;
    float explosionForce = 1000;
    float explosionRadius = 30;
    float rotationSpeed = 0;

    static void Describe(engine::Fields<IMoverBullet>& fields);

private:
    void Start() override;
    void Update() override;
    void OnCollisionEnter(const engine::Collision& collision) override;

    void Home(float delta);
};

/// A seeking missile from a launcher: it turns towards its target, drops a target that leaves its cone, and may look
/// for another. While it flies at the player, it says so in the shared "Lock" flag.
class IMoverMissile : public IWeaponBase {
public:
    static constexpr std::string_view kLockKey = "Lock";

    /// What it was launched at.
    Ref<SceneObject> Target2;
    Ref<SceneObject> Player;
    /// How fast it turns.
    float Damping = 3;
    float Speed = 80;
    float SpeedMax = 80;
    float SpeedMult = 1;
    /// Random jitter of its velocity, per axis.
    Vec3 Noise{20, 20, 20};
    /// The cosine of the lock cone's half angle.
    float TargetLockDirection = 0.5f;
    int DistanceLock = 70;
    /// Frames before the seeker starts.
    int DurationLock = 40;
    bool Seeker = false;
    float LifeTime = 5;
    bool locked = false;
    int timetorock = 0;
    float timeCount = 0;
    /// The shared flag as it was at launch.
    int lockedPlayer = 0;

    static void Describe(engine::Fields<IMoverMissile>& fields);

private:
    void Start() override;
    void FixedUpdate() override;
    void Update() override;

    void Search();
};

/// A stand-alone missile that flies at the first object carrying its tag.
class HomingMissile : public engine::Component {
public:
    float speed = 15;
    /// Radians per second towards the target.
    float rotationSpeed = 0;
    /// Nearer than this it stops following and flies straight on.
    float focusDistance = 5;
    Ref<SceneObject> target;
    bool isFollowingTarget = true;
    std::string targetTag;
    std::string enterTagPls =
        "Please enter the tag of the object you'd like to target, in the field 'Target Tag' in the Inspector.";
    bool faceTarget = false;
    /// The way it went last.
    Vec3 tempVector = engine::kZero;

    static void Describe(engine::Fields<HomingMissile>& fields);

    void MoveForward(float rate);

private:
    void Start() override;
    void Update() override;

    void Fly(Vec3 toTarget);
    void Turn(Vec3 toTarget);
};

}  // namespace Flight
