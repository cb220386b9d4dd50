#pragma once

#include "engine/Engine.h"
#include "engine/physics/RaycastHit.h"
#include "game/combat/WeaponType.h"

#include <map>

namespace engine {
class Animator;
class AudioClip;
class AudioSource;
class Camera;
}  // namespace engine

namespace game {

class AsBullet;
class EnemyAdvancedContoller;

/// What both guns share: their rounds, the cycle of cooldown, bolt and reload, and the steps of a shot.
class GunBehaviour : public engine::Component {
public:
    bool Active = true;
    game::WeaponType WeaponType = game::WeaponType::Rocket;
    /// The model, shown while this gun is selected.
    Ref<SceneObject> Weapon;
    /// Its own object's when not set. Without one the gun never cycles.
    Ref<engine::Animator> animator;
    Template AmmoTemplate;
    /// The muzzle, which the avatar points at the aim target.
    Ref<SceneObject> AmmoPivot;
    /// Turned to `bulletRot` when the gun is armed.
    Ref<SceneObject> shotPoint;
    Quat bulletRot = engine::kIdentity;

    /// The rounds left.
    int Clip = 30;
    /// Rounds on top of the usual ones, at each re-arm.
    int AwardClip = 0;
    // A reload moves up to `ClipSize` rounds from `AmmoPack`, or from nowhere with `InfinityAmmo`.
    int ClipSize = 30;
    int AmmoPack = 90;
    bool InfinityAmmo = true;
    /// Needs no cooldown and no bolt, and ejects a `Shell`.
    bool SemiAuto = false;
    int BulletNum = 1;
    /// The least time between shots.
    float FireRate = 0.2f;
    float CooldownTime = 0.8f;
    float KickPower = 10;

    float sensitivityXMult = 1;
    float sensitivityYMult = 1;
    float MouseSensitive = 1;
    bool Zooming = false;
    /// Its field of view is eased back to what it was at first.
    Ref<engine::Camera> NormalCamera;
    float sceneFieldOfView = 0;

    Template Shell;
    Ref<SceneObject> ShellSpawn;
    Template MuzzleFX;
    Ref<SceneObject> MuzzlePoint;
    Asset<engine::AudioClip> SoundBoltStart;
    Asset<engine::AudioClip> SoundBoltEnd;
    Asset<engine::AudioClip> SoundReloadEnd;

    static void Describe(engine::Fields<GunBehaviour>& fields);

    /// The gun that woke last.
    static Ref<GunBehaviour> Instance();
    /// Whether the middle of the view is on something of interest; tells the reticle what.
    static bool CrosshairTarget();
    /// What the middle of the view meets, where the reticle is drawn.
    static std::optional<engine::RaycastHit> InReticle();
    /// Where a shot fired now must go: what it would act upon there, or far along the view when that meets nothing.
    static Vec3 ReticlePoint();
    /// The nearest hit along the ray that a hit receiver takes, as it takes it.
    static std::optional<engine::RaycastHit> FirstReceiverAlong(engine::Ray ray);

    /// Returns whether a shot left the gun. `OnAmmoExplode` is called when its projectile is gone.
    virtual bool Shoot(const Action& OnAmmoExplode);
    /// Whether that projectile's shot earns the cinematic camera.
    virtual bool IsHuman(AsBullet& bullet) = 0;
    /// Readies the gun for use and returns its rounds.
    int InitializeGun();
    /// Refills the gun, less the rounds fired since the last `retry` if `applyUsedAmmo` is set.
    void ReinitializeGun(bool applyUsedAmmo, bool retry);
    /// Readies the guns for a new try.
    void GunReset();
    /// Gives the aim controller this gun's sensitivities.
    void ApplySensitivity() const;
    /// Writes a count of rounds to the top bar.
    static void ShowRounds(int rounds);
    /// Whether a pull now would fire: the gun works, holds a chambered round, and its fire rate and cooldown are past.
    bool IsReadyToFire() const;

protected:
    void Awake() override;
    void Start() override;

    virtual int FullClip() const = 0;
    /// What the fired rounds are counted under.
    virtual std::string AmmoKey() const = 0;
    virtual void FireProjectile(const Action& OnAmmoExplode) = 0;
    virtual void OnRefilled() {}

    AsBullet& Launch(const SceneObject& from, const Action& OnAmmoExplode) const;
    /// The flash, and after that much real time the avatar's return to rest.
    void FinishShot(float secondsToRest) const;
    /// From the third level on, a finishing shot gets its own camera.
    static bool ShowsFinishingShots();
    /// Ends the fire of the soldiers on foot, and returns them.
    static std::vector<Ref<EnemyAdvancedContoller>> HaltSoldiers();

private:
    enum class State { Ready, Cooldown, BoltEnd, ReloadStart, Reloading };

    void Update() override { UpdateGun(); }
    void UpdateGun();
    void AdvanceState();
    void StartBolt();
    void Reload();
    void CycleAfterShot();
    void EjectShell() const;
    void PlayOnce(const Asset<engine::AudioClip>& clip) const;

    Ref<engine::AudioSource> m_audio;
    std::map<std::string, int> m_usedAmmoCounts;
    State m_gunState = State::Ready;
    /// A round is in the chamber.
    bool m_ammoIn = true;
    float m_timefire = 0;
    float m_restingFieldOfView = 0;
};

}  // namespace game
