#pragma once

#include "engine/Engine.h"

#include <string>
#include <vector>

namespace engine {
class AudioClip;
class AudioSource;
class Camera;
class Texture;
}  // namespace engine

namespace Flight {

/// A weapon slot of an aircraft (gun, missile rack, bomb rack): fires volleys from its outlets while the flight AI
/// reports the target lined up.
class IWeapon : public engine::Component {
public:
    enum class Type { Gun, Missile, Bomb, Flare };

    Type type = Type::Gun;
    Ref<SceneObject> Target;
    float timeBetweenAttacks = 3;
    int bulletsPerVolley = 5;
    float timeBetweenBullets = 0.1f;
    int numberOfBullets = 360;
    /// The full load a reload restores.
    int numberOfBulletsTmp = 360;
    /// The spacing of the ground burst's fan, in degrees.
    float angleBetweenBullets = 10;
    float AttackRange = 300;
    bool Reload = false;
    Template Bullet;
    /// Barrels, rails or hooks.
    std::vector<Ref<SceneObject>> BulletOut;
    int currentOuter = 0;
    Ref<SceneObject> player;
    bool EnemyInRange = false;
    float attackTimer = 0;
    float bulletTimer = 0;
    int attackCount = 0;
    int bulletCount = 0;
    float floatHeight = 3;
    float landingTime = 0;
    bool usedSpecial = false;
    bool landed = false;
    bool LookAtTarget = false;
    /// Fires whatever the range and the timer.
    bool fire = false;

    static void Describe(engine::Fields<IWeapon>& fields);

    void Attack();
    /// One frame of the ground burst: it sinks, fans its rounds out on landing, and rises again.
    void Flare();

private:
    void Start() override;
    void FixedUpdate() override;

    bool IsRack() const { return type == Type::Missile || type == Type::Bomb; }
    void Refill();
};

/// What a launcher and the missile it fires have in common.
class IWeaponBase : public engine::Component {
public:
    /// The vehicle that fired.
    Ref<SceneObject> Owner;
    Ref<SceneObject> Target;
    std::vector<std::string> TargetTag{"Enemy"};
    /// Launched projectiles are pushed by a force.
    bool RigidbodyProjectile = false;
    Vec3 TorqueSpeedAxis = engine::kZero;
    /// Spun after each shot.
    Ref<SceneObject> TorqueObject;

    static void Describe(engine::Fields<IWeaponBase>& fields);
};

/// What a launched projectile carries of its launcher.
class IDamageBase : public engine::Component {
public:
    Template Effect;
    float LifeTimeEffect = 3;
    Ref<SceneObject> Owner;
    int Damage = 20;
    std::vector<std::string> TargetTag{"Enemy"};

    static void Describe(engine::Fields<IDamageBase>& fields);
};

/// A launcher with its own ammunition, reload, spread, muzzle flash, shells and sound, and a seeker that locks on to
/// tagged objects inside a cone.
class IWeaponLauncher : public IWeaponBase {
public:
    /// Only an active launcher aims, seeks and draws.
    bool OnActive = false;
    Asset<engine::Texture> Icon;
    std::string Name;
    std::vector<Ref<SceneObject>> MissileOuter;
    Template Missile;
    bool Gun = false;
    /// Finds the main camera by its tag.
    bool Player = false;
    float FireRate = 0.1f;
    float Spread = 1;
    float ForceShoot = 8000;
    int NumBullet = 1;
    int Ammo = 10;
    int AmmoMax = 10;
    bool InfinityAmmo = false;
    float ReloadTime = 1;
    bool ShowHUD = true;
    int MaxAimRange = 10000;
    bool ShowCrosshair = false;
    Asset<engine::Texture> CrosshairTexture;
    Asset<engine::Texture> TargetLockOnTexture;
    Asset<engine::Texture> TargetLockedTexture;
    Asset<engine::AudioClip> TargetLockedSound;
    float DistanceLock = 200;
    float TimeToLock = 2;
    /// The cosine of the seeker cone's half angle.
    float AimDirection = 0.8f;
    bool Seeker = false;
    Template Shell;
    float ShellLifeTime = 4;
    std::vector<Ref<SceneObject>> ShellOuter;
    int ShellOutForce = 300;
    Template Muzzle;
    float MuzzleLifeTime = 2;
    std::vector<Asset<engine::AudioClip>> SoundGun;
    Asset<engine::AudioClip> SoundReloading;
    Asset<engine::AudioClip> SoundReloaded;

    /// When the seeker was last reset.
    float timetolockcount = 0;
    float nextFireTime = 0;
    /// The locked object.
    Ref<SceneObject> target;
    Vec3 torqueTemp = engine::kZero;
    float reloadTimeTemp = 0;
    Ref<engine::AudioSource> audio;
    bool Reloading = false;
    /// 1 when a reload begins, falling to 0.
    float ReloadingProcess = 0;
    Ref<SceneObject> MainCamera;
    Vec3 AimPoint = engine::kZero;
    Ref<SceneObject> AimObject;
    Ref<engine::Camera> CurrentCamera;
    Vec3 crosshairPos = engine::kZero;
    int currentOuter = 0;

    static void Describe(engine::Fields<IWeaponLauncher>& fields);

    void Shoot();
    void Unlock();
    void rayAiming();

private:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void FixedUpdate() override;

    void TrackCamera();
    void Seek();
    void LoseLock();
    void StepReload();
    void PlaySound(const Asset<engine::AudioClip>& clip, float volume = 1) const;
    bool InCone(const SceneObject& object) const;
    void Launch(Vec3 position, Quat rotation);
    void EjectShell();
    void DrawHud();
    void DrawMarker(const SceneObject& object, bool locked);
    static void DrawCentred(const Asset<engine::Texture>& texture, Vec3 screenPoint);

    engine::Subscription m_drawing;
};

/// Groups the launchers under one object and fires the chosen one.
class IWeaponController : public engine::Component {
public:
    std::vector<std::string> TargetTag{"Enemy"};
    std::vector<Ref<IWeaponLauncher>> WeaponLists;
    int CurrentWeapon = 0;
    bool ShowCrosshair = false;

    static void Describe(engine::Fields<IWeaponController>& fields);

    /// Nothing for an index out of the list or a missing entry.
    Ref<IWeaponLauncher> GetCurrentWeapon() const;
    void SwitchWeapon();
    void LaunchWeapon();
    void LaunchWeapon(int index);

private:
    void Awake() override;
    void Start() override;
    void Update() override;
};

}  // namespace Flight
