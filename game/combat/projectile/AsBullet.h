#pragma once

#include "engine/Engine.h"
#include "engine/physics/ContactListener.h"
#include "engine/physics/RaycastHit.h"
#include "game/combat/WeaponType.h"

namespace engine {
class AudioSource;
class Material;
class Rigidbody;
class WaypointPath;
}  // namespace engine

namespace game {

class AsActionPreset;
class AsBulletHiter;
class AsRotation;

/// A rocket or a rifle round in flight. Each physics step it tests the stretch it has flown with a ray, and hands what
/// it meets to that collider's hit receiver, once.
class AsBullet : public engine::Component, public engine::ContactListener {
public:
    /// What its rays meet: every layer but 2, 4, 26, 27 and 29.
    static constexpr engine::LayerMask kIgnoreWalkThru{0xD3FFFFEB};

    AmmoType ammoType = AmmoType::Sniper;
    /// Steers to the target that its prediction has found.
    bool Homing = true;
    /// Also the force with which its blast throws the dead.
    int Damage = 0;
    int HitForce = 50;
    float MuzzleVelocity = 790;
    /// The reach of the ray from the muzzle, and of the search for a target.
    float FirstRaylength = 20;
    float DetectorLength = 2000;
    std::vector<std::string> IgnoreTag{"Player"};
    /// Meeting one of these loses the level.
    std::vector<std::string> AllyTag{"Ally"};
    // Messages sent up from what is hit, and from the projectile.
    std::string DamageMethodName = "ApplyDamage";
    std::string DoHitMethodName = "DoHit";
    /// A debugging aid: draws each ray.
    Template lineRenderer;

    Ref<AsRotation> rotationObject;
    /// Hidden when the projectile sticks.
    Ref<SceneObject> trailEffect;
    /// Outlives the blast for a moment.
    Ref<SceneObject> rocketTrail;
    Ref<engine::AudioSource> bulletAudioSource;
    Ref<engine::AudioSource> bulletAudioSource2;
    std::vector<Ref<engine::WaypointPath>> cameraSmoothPaths;
    /// What a vehicle that it hits is painted with.
    Asset<engine::Material> iceMaterial;
    bool playExplosionSounds = true;

    /// The blast list, which the launcher gathers when it fires. A rifle round has none.
    std::optional<std::vector<Ref<engine::Collider>>> Colliders;
    /// Called when the projectile is gone, unless it goes with its level.
    Action OnAmmoExplode;
    Ref<engine::WaypointPath> dollyPath;
    /// Where it was fired from.
    Vec3 pointShoot = engine::kZero;
    /// The last hit that it accepted.
    engine::RaycastHit hit;
    /// Set by a receiver that has dealt with it; ends its flight tests.
    bool isHited = false;

    static void Describe(engine::Fields<AsBullet>& fields);

    /// The one that started last.
    static Ref<AsBullet> Instance();
    /// A death that the latest one to start is credited with, though it may be gone by then: a rifle round is, long
    /// before the death it caused.
    static void CountKill();
    /// Falls by one for each soldier who falls as a ragdoll and each tank destroyed since the latest one started.
    static int hitcount();

    /// Flies on the way it faces, at that speed.
    void BulletVelocity(float speed);
    /// 0 draws one of the first five paths; any other number counts from 1.
    void setDollyPath(int index);
    /// Stops dead at that place.
    void StickAt(Vec3 position);
    /// What shows the projectile in flight: its shell, its flame and its trail, each when it has one.
    std::vector<Ref<SceneObject>> DrawnParts() const;
    /// Armour has caught it: it strikes nothing more on its way, and this component goes at the end of the frame.
    void Stop();
    /// Shakes the camera and, for a rocket, blasts once and is removed in the next frame. `explosiontype` indexes the
    /// explosion effects, and `showFXs` allows debris.
    void ExplosionArrowExplode(int explosiontype, bool showFXs);

    static engine::Routine MoveAndRotateFollow(Ref<SceneObject> object, Vec3 target, float moveTime);

    void OnTriggerEnter(engine::Collider& other) override;

private:
    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void Update() override;
    void OnDestroy() override;

    void DetectFirstTarget();
    void PredictTrajectory();
    bool LockOnto(const engine::RaycastHit& found);
    bool ReportToActionCamera(AsBulletHiter& receiver, Vec3 point);

    bool RayShoot(engine::Ray ray, float length);
    void DrawRay(engine::Ray ray, float length) const;
    bool Accepts(const engine::RaycastHit& met);
    void Strike(const engine::RaycastHit& met, Vec3 direction);
    void HandToReceiver(AsBulletHiter& receiver);

    void WatchForImpact();
    bool HasFlownPast();
    void GiveUpFlight();
    engine::Ray ForwardRay() const { return {Object().Position(), Object().Forward()}; }

    Ref<engine::Rigidbody> m_body;
    Ref<AsActionPreset> m_actionPreset;
    std::vector<Ref<engine::Collider>> m_hittedList;
    Ref<SceneObject> m_targetLocked;
    Vec3 m_targetLockedOffset = engine::kZero;
    Vec3 m_initialDirection = engine::kForward;
    Vec3 m_initialVelocity = engine::kZero;
    Vec3 m_latestPosition = engine::kZero;
    Vec3 m_windSpeed = engine::kZero;
    /// When, in real time, it last had something ahead.
    float m_timeCount = 0;
    bool m_bazookaHitted = false;
    bool m_exploded = false;
    bool m_stopped = false;
    bool m_givenUp = false;
    bool m_goesWithLevel = false;
};

}  // namespace game
