#include "game/combat/weapons/GunBehaviour.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/ui/text/Text.h"
#include "game/combat/Tags.h"
#include "game/combat/avatar/ArrowRigController.h"
#include "game/combat/avatar/FPSController.h"
#include "game/combat/avatar/PlayerController.h"
#include "game/combat/hazards/ExplosionObjects.h"
#include "game/combat/projectile/AsBullet.h"
#include "game/combat/projectile/LaunchGlide.h"
#include "game/combat/receivers/AsBulletHiter.h"
#include "game/combat/receivers/Hit_Vehicle.h"
#include "game/combat/weapons/GunHandle.h"
#include "game/enemies/cameras/AimReticle.h"
#include "game/enemies/cameras/CameraManager.h"
#include "game/enemies/soldiers/EnemyAdvancedContoller.h"
#include "game/enemies/waves/EnemyManager.h"
#include "game/flow/GameManager.h"
#include "game/flow/feedback/AudioManager.h"
#include "game/flow/utilities/Latest.h"
#include "game/flow/utilities/WaitUtils.h"
#include "game/ui/topbar/TopBarViewModel.h"

namespace game {
namespace {

using Focus = AimReticle::CrossFocusState;
using Managers::GameManager;

constexpr int kTutorialRounds = 150;
constexpr int kFirstLevelWithFinishingShots = 2;
constexpr float kCrosshairRange = 1000;
/// A shot at something nearer than the muzzle starts this far short of it.
constexpr float kLaunchClearance = 0.5f;
/// How long a shot is seen to take from the launcher onto its line.
constexpr float kGlideSeconds = 0.3f;
constexpr engine::LayerMask kCrosshairMask{0x7FDFFFFF};
constexpr int kEnemyLayer = 3;
constexpr float kShotRange = 300;
constexpr float kFlashSeconds = 3;
constexpr float kShellSeconds = 5;
constexpr float kBoltRecoil = 0.2f;
constexpr float kReloadedAt = 0.8f;
constexpr float kFieldOfViewEase = 0.1f;
constexpr float kLowestPitch = 0.5f;

std::optional<Focus> FocusOn(const SceneObject& object) {
    if (object.HasTag(Tags::kHuman) || object.Layer() == kEnemyLayer) return Focus::Enemy;
    if (object.HasTag(Tags::kExplosionObject)) return Focus::Explosion;
    if (object.HasTag(Tags::kTrap)) return Focus::Trap;
    if (object.HasTag(Tags::kAlly)) return Focus::Ally;
    if (object.HasTag(Tags::kMoneyChest)) return Focus::MoneyChest;
    return std::nullopt;
}

engine::Ray ViewRay() {
    const SceneObject& view = engine::Camera::Main()->Object();
    return {view.Position(), view.Forward()};
}

/// A shot leaves along the middle of the view, from abreast of the muzzle. A line from the muzzle itself, which sits
/// below and beside the eye, would clip edges that the eye sees over or past, and would cross the view at one depth
/// only: past an arm that juts out of a soldier's outline, it misses the body that the view's line goes on into.
engine::Ray LaunchLine(const SceneObject& muzzle) {
    const engine::Ray view = ViewRay();
    const float aimed = glm::distance(view.origin, GunBehaviour::ReticlePoint());
    const float abreast = glm::dot(muzzle.Position() - view.origin, view.direction);
    return {view.PointAt(std::clamp(abreast, 0.0f, std::max(0.0f, aimed - kLaunchClearance))), view.direction};
}

bool IsEnemy(const engine::Collider& receiver) {
    return FocusOn(receiver.Object()) == Focus::Enemy || receiver.GetComponentInParent<EnemyAdvancedContoller>();
}

/// The part of a vehicle that tells whose it is: the part itself, or for one that does not say, such as a tank's
/// turret, the body beside it.
Ref<Hit_Vehicle> SideOf(Ref<Hit_Vehicle> part) {
    if (part->_objectState != ObjectState::None || !part->Object().Parent()) return part;
    for (const SceneObject* beside : part->Object().Parent()->Children()) {
        const auto body = beside->GetComponent<Hit_Vehicle>();
        if (body && body->_objectState != ObjectState::None) return body;
    }
    return part;
}

/// An enemy vehicle or building that a rocket can still destroy, by any of its parts.
bool IsStandingEnemyVehicle(const engine::Collider& receiver) {
    const auto part = receiver.GetComponentInParent<Hit_Vehicle>();
    const Ref<Hit_Vehicle> vehicle = part ? SideOf(part) : nullptr;
    return vehicle && vehicle->_objectState == ObjectState::Enemy && !vehicle->destroyed;
}

/// What the brackets show of the receiver a shot strikes: an enemy by any part of him, his weapon or his outline, an
/// enemy vehicle until it is a wreck, and an explosive prop by any of its parts.
std::optional<Focus> FocusOnReceiver(const engine::Collider& receiver) {
    if (IsEnemy(receiver) || IsStandingEnemyVehicle(receiver)) return Focus::Enemy;
    const auto prop = receiver.GetComponentInParent<ExplosionObjects>();
    if (prop && prop->Object().HasTag(Tags::kExplosionObject)) return Focus::Explosion;
    return FocusOn(receiver.Object());
}

// The brackets show what a release would strike: by the receiver that the shot is for, though the view first passes a
// soldier's outline, which stands wider than he does and, far off, over what stands beside him. Anything else they show
// by what the view meets, but never an enemy that the shot would not strike.
std::optional<Focus> FocusAlongView() {
    const auto struck = GunBehaviour::FirstReceiverAlong(ViewRay());
    if (const std::optional<Focus> focus = struck ? FocusOnReceiver(*struck->collider) : std::nullopt) return focus;
    const auto seen = GunBehaviour::InReticle();
    const std::optional<Focus> focus = seen ? FocusOn(seen->collider->Object()) : std::nullopt;
    return focus == Focus::Enemy ? std::nullopt : focus;
}

void GiveTutorialRounds(GunBehaviour& gun) {
    if (GameManager::Instance()->IsTutorialLevel())
        gun.Clip = PlayerController::Instance()->gunClipControl = kTutorialRounds;
}

}  // namespace

void GunBehaviour::Describe(engine::Fields<GunBehaviour>& fields) {
    fields.Add("Active", &GunBehaviour::Active);
    fields.Add("Weapon", &GunBehaviour::Weapon);
    fields.Add("animator", &GunBehaviour::animator);
    fields.Add("AmmoTemplate", &GunBehaviour::AmmoTemplate);
    fields.Add("AmmoPivot", &GunBehaviour::AmmoPivot);
    fields.Add("shotPoint", &GunBehaviour::shotPoint);
    fields.Add("bulletRot", &GunBehaviour::bulletRot);
    fields.Add("ClipSize", &GunBehaviour::ClipSize);
    fields.Add("AmmoPack", &GunBehaviour::AmmoPack);
    fields.Add("InfinityAmmo", &GunBehaviour::InfinityAmmo);
    fields.Add("SemiAuto", &GunBehaviour::SemiAuto);
    fields.Add("BulletNum", &GunBehaviour::BulletNum);
    fields.Add("FireRate", &GunBehaviour::FireRate);
    fields.Add("CooldownTime", &GunBehaviour::CooldownTime);
    fields.Add("KickPower", &GunBehaviour::KickPower);
    fields.Add("sensitivityXMult", &GunBehaviour::sensitivityXMult);
    fields.Add("sensitivityYMult", &GunBehaviour::sensitivityYMult);
    fields.Add("MouseSensitive", &GunBehaviour::MouseSensitive);
    fields.Add("NormalCamera", &GunBehaviour::NormalCamera);
    fields.Add("Shell", &GunBehaviour::Shell);
    fields.Add("ShellSpawn", &GunBehaviour::ShellSpawn);
    fields.Add("MuzzleFX", &GunBehaviour::MuzzleFX);
    fields.Add("MuzzlePoint", &GunBehaviour::MuzzlePoint);
    fields.Add("SoundBoltStart", &GunBehaviour::SoundBoltStart);
    fields.Add("SoundBoltEnd", &GunBehaviour::SoundBoltEnd);
    fields.Add("SoundReloadEnd", &GunBehaviour::SoundReloadEnd);
}

Ref<GunBehaviour> GunBehaviour::Instance() {
    return Latest<GunBehaviour>::Get();
}

void GunBehaviour::Awake() {
    Latest<GunBehaviour>::Set(this);
    GunHandle::Instance()->PlayerShootAction.Add(this, &GunBehaviour::UpdateGun);
    m_audio = GetComponent<engine::AudioSource>();
    if (!animator) animator = GetComponent<engine::Animator>();
    if (NormalCamera) m_restingFieldOfView = NormalCamera->fieldOfView;
}

void GunBehaviour::Start() {
    AudioManager::Instance()->Register(m_audio);
    Clip = FullClip();
    InitializeGun();
}

int GunBehaviour::InitializeGun() {
    if (shotPoint) shotPoint->SetLocalRotation(bulletRot);
    GiveTutorialRounds(*this);
    ViewModels::TopBar().Model().Bullet.SetValue(Clip);
    ViewModels::TopBar().View().buletView->SetActive(!GameManager::Instance()->IsTutorialLevel());
    return Clip;
}

void GunBehaviour::ReinitializeGun(bool applyUsedAmmo, bool retry) {
    if (retry) m_usedAmmoCounts.clear();
    Clip = std::max(0, FullClip() + AwardClip - (applyUsedAmmo ? m_usedAmmoCounts[AmmoKey()] : 0));
    GiveTutorialRounds(*this);
    OnRefilled();
    if (SelectedWeapon() == WeaponType) {
        ApplySensitivity();
        ShowRounds(Clip);
        ViewModels::TopBar().Model().Bullet.SetValue(Clip);
        PlayerController::Instance()->gunClipControl = Clip;
    }
    GunHandle::Instance()->CheckChangeWeaponButtonState();
}

void GunBehaviour::GunReset() {
    m_ammoIn = true;
    m_gunState = State::Ready;
    GunBehaviour& selected = GunHandle::Instance()->SelectedGun();
    GiveTutorialRounds(selected);
    ViewModels::TopBar().Model().Bullet.SetValue(selected.Clip);
    if (GameManager::LastCompletedLevel() != 0) ViewModels::TopBar().View().buletView->SetActive(true);
}

void GunBehaviour::ApplySensitivity() const {
    FPSController& aim = *FPSController::Instance();
    aim.sensitivityX = sensitivityXMult;
    aim.sensitivityY = sensitivityYMult;
}

void GunBehaviour::ShowRounds(int rounds) {
    ViewModels::TopBar().View().bulletIndicator->SetText(Format("x{0}", rounds));
}

std::optional<engine::RaycastHit> GunBehaviour::InReticle() {
    return engine::Physics::Raycast(ViewRay(), kCrosshairRange, kCrosshairMask);
}

// A shot passes through what takes no hit, so that it is the first receiver along the view that the shot is for. A
// soldier's outline, on which the reticle frames him, takes the hit for him.
Vec3 GunBehaviour::ReticlePoint() {
    const engine::Ray view = ViewRay();
    const auto hit = FirstReceiverAlong(view);
    if (hit) return hit->point;
    const auto seen = InReticle();
    return seen ? seen->point : view.PointAt(kCrosshairRange);
}

bool GunBehaviour::CrosshairTarget() {
    const Ref<AimReticle> reticle = CameraManager::Instance()->aimReticle;
    const std::optional<Focus> focus = reticle ? FocusAlongView() : std::nullopt;
    if (focus) reticle->crossHairFocus = *focus;
    return focus.has_value();
}

void GunBehaviour::UpdateGun() {
    if (!animator || !Active) return;
    AdvanceState();
    FPSController& aim = *FPSController::Instance();
    aim.sensitivityXMult = aim.sensitivityYMult = MouseSensitive;
    if (NormalCamera)
        NormalCamera->fieldOfView = engine::Lerp(NormalCamera->fieldOfView, m_restingFieldOfView, kFieldOfViewEase);
    if (m_audio) m_audio->SetPitch(std::max(Time::Scale(), kLowestPitch));
}

void GunBehaviour::AdvanceState() {
    switch (m_gunState) {
        case State::Ready:
            if (!m_ammoIn) StartBolt();
            break;
        case State::Cooldown:
            if (Time::Now() >= m_timefire + CooldownTime) m_gunState = State::Ready;
            break;
        case State::BoltEnd:
            m_gunState = State::Ready;
            m_ammoIn = true;
            PlayOnce(SoundBoltEnd);
            break;
        case State::ReloadStart:
            m_gunState = AmmoPack > 0 || InfinityAmmo ? State::Reloading : State::Ready;
            if (m_gunState == State::Reloading) Reload();
            break;
        case State::Reloading: Reload(); break;
    }
}

void GunBehaviour::StartBolt() {
    m_gunState = Clip > 0 ? State::BoltEnd : State::ReloadStart;
    if (Clip <= 0) return;
    if (SelectedWeapon() == WeaponType) ShowRounds(Clip);
    animator->SetTrigger("Bolt");
    if (Zooming) FPSController::Instance()->Stun(kBoltRecoil);
    PlayOnce(SoundBoltStart);
}

void GunBehaviour::Reload() {
    Zooming = false;
    animator->SetTrigger("Reload");
    const engine::AnimatorStateInfo state = animator->CurrentState();
    if (!state.IsName("Reload") || state.normalizedTime <= kReloadedAt) return;

    m_gunState = State::Ready;
    Clip = InfinityAmmo ? ClipSize : std::min(ClipSize, AmmoPack);
    if (!InfinityAmmo) AmmoPack -= Clip;
    if (Clip <= 0) return;
    animator->ResetTrigger("Reload");
    PlayOnce(SoundReloadEnd);
}

void GunBehaviour::PlayOnce(const Asset<engine::AudioClip>& clip) const {
    if (m_audio) m_audio->PlayOneShot(clip);
}

bool GunBehaviour::IsReadyToFire() const {
    return Active && Clip > 0 && Time::Now() > m_timefire + FireRate && m_gunState == State::Ready && m_ammoIn;
}

bool GunBehaviour::Shoot(const Action& OnAmmoExplode) {
    if (!IsReadyToFire()) return false;
    --Clip;
    ++m_usedAmmoCounts[AmmoKey()];
    FPSController::Instance()->Stun(KickPower);
    for (int fired = 0; fired < BulletNum; ++fired) FireProjectile(OnAmmoExplode);
    if (animator) animator->SetTrigger("Shoot");
    CycleAfterShot();
    return BulletNum > 0;
}

AsBullet& GunBehaviour::Launch(const SceneObject& from, const Action& OnAmmoExplode) const {
    PlayerController& avatar = *PlayerController::Instance();
    avatar.PlayShotPose();
    avatar.isGunControl = false;
    const engine::Ray line = LaunchLine(from);
    AsBullet& bullet =
        *engine::Instantiate(AmmoTemplate, line.origin, engine::LookRotation(line.direction)).GetComponent<AsBullet>();
    bullet.Object().AddComponent<LaunchGlide>().Begin(from.Position(), bullet.DrawnParts(), kGlideSeconds);
    bullet.OnAmmoExplode = OnAmmoExplode;
    CameraManager::Instance()->activeBullet = bullet;
    return bullet;
}

void GunBehaviour::FinishShot(float secondsToRest) const {
    PlayerController& avatar = *PlayerController::Instance();
    ArrowRigController::Instance()->BowReset();
    avatar.StartRoutine(WaitUtils::Execute(true, secondsToRest, [] { PlayerController::Instance()->PlayRestPose(); }));
    if (!MuzzleFX || !MuzzlePoint) return;
    engine::Destroy(engine::Instantiate(MuzzleFX, MuzzlePoint->Position(), MuzzlePoint->Rotation(), MuzzlePoint),
                    kFlashSeconds);
}

void GunBehaviour::CycleAfterShot() {
    m_timefire = Time::Now();
    if (SemiAuto) {
        EjectShell();
        if (Clip < 1) m_gunState = State::ReloadStart;
    } else {
        m_gunState = State::Cooldown;
        m_ammoIn = false;
    }
}

void GunBehaviour::EjectShell() const {
    constexpr float kForce = 2;
    constexpr float kSpin = 10;
    if (!Shell || !ShellSpawn) return;
    SceneObject& shell = engine::Instantiate(Shell, ShellSpawn->Position(), ShellSpawn->Rotation());
    engine::Destroy(shell, kShellSeconds);
    if (const auto body = shell.GetComponent<engine::Rigidbody>()) {
        body->AddForce(ShellSpawn->Right() * kForce);
        body->AddTorque(engine::EulerAngles(Random::Rotation()) * kSpin);
    }
}

bool GunBehaviour::ShowsFinishingShots() {
    return GameManager::LastCompletedLevel() >= kFirstLevelWithFinishingShots;
}

std::vector<Ref<EnemyAdvancedContoller>> GunBehaviour::HaltSoldiers() {
    const auto soldiers = EnemyManager::Instance()->SoldiersOnFoot();
    for (const auto soldier : soldiers) soldier->Halt();
    return soldiers;
}

std::optional<engine::RaycastHit> GunBehaviour::FirstReceiverAlong(engine::Ray ray) {
    for (const engine::RaycastHit& hit : engine::Physics::RaycastAll(ray, kShotRange)) {
        if (const auto taken = AsBulletHiter::Reaching(hit, ray.direction)) return taken;
    }
    return std::nullopt;
}

}  // namespace game
