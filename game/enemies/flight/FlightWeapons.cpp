/*
 * Runs aircraft weapons along two separate paths. A weapon slot times itself: its fixed step
 * counts time, and once the pause is over and a target is in range it lets off a volley round by
 * round from its outlets. A launcher fires when told to: the controller marks one launcher active,
 * and while active it aims by raycast, seeks a target, reloads and draws its markers, so a shot
 * can hand the current lock to the missile. Both paths parent their rounds to the level object.
 * The controller selects by index, and an index outside its list leaves no launcher active.
 */
#include "game/enemies/flight/FlightWeapons.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Screen.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "engine/ui/Gui.h"
#include "game/enemies/flight/FlightProjectiles.h"
#include "game/flow/levels/LevelManager.h"

#include <ranges>

namespace Flight {
namespace {

// A cosine, so markers show within 60 degrees of the camera's forward direction.
constexpr float kMarkerCone = 0.5f;
constexpr float kLockedVolume = 0.3f;
// The share of the remaining distance the crosshair covers at each draw: a gap of 100 pixels
// shrinks to 80, then to 64.
constexpr float kCrosshairFollow = 0.2f;
constexpr float kLabelGap = 40;
constexpr Vec2 kLabelSize{200, 30};
constexpr float kLabelFontSize = 15;
constexpr Color kLockedColor{1, 0, 0, 1};

/// Shots go into the level, so that they leave with it.
Ref<SceneObject> ShotParent() {
    return Managers::LevelManager::LevelObject();
}

/// A round starts within reach of its carrier, and a bomb drops with no speed of its own for the carrier to fly on
/// into: it never strikes the aircraft that fired it.
void KeepClearOf(SceneObject& round, SceneObject& slot) {
    // The carrier is the nearest object upwards that has a rigidbody. Without one there is nothing
    // to exempt, and the round collides as usual.
    const auto carrier = slot.GetComponentInParent<engine::Rigidbody>();
    if (!carrier) return;
    // Collisions are exempted pair by pair, so every collider under the carrier is matched with
    // every collider of the round, child objects included.
    for (const auto own : carrier->Object().GetComponentsInChildren<engine::Collider>()) {
        for (const auto part : round.GetComponentsInChildren<engine::Collider>()) {
            engine::Physics::IgnoreCollision(*own, *part);
        }
    }
}

}  // namespace

// A weapon slot.

void IWeapon::Describe(engine::Fields<IWeapon>& fields) {
    // Timers, counters and the landing state are left out: they are running state, not settings.
    fields.Add("type", &IWeapon::type);
    fields.Add("Target", &IWeapon::Target);
    fields.Add("timeBetweenAttacks", &IWeapon::timeBetweenAttacks);
    fields.Add("bulletsPerVolley", &IWeapon::bulletsPerVolley);
    fields.Add("timeBetweenBullets", &IWeapon::timeBetweenBullets);
    fields.Add("numberOfBullets", &IWeapon::numberOfBullets);
    fields.Add("numberOfBulletsTmp", &IWeapon::numberOfBulletsTmp);
    fields.Add("angleBetweenBullets", &IWeapon::angleBetweenBullets);
    fields.Add("AttackRange", &IWeapon::AttackRange);
    fields.Add("Reload", &IWeapon::Reload);
    fields.Add("Bullet", &IWeapon::Bullet);
    fields.Add("BulletOut", &IWeapon::BulletOut);
    fields.Add("player", &IWeapon::player);
    fields.Add("floatHeight", &IWeapon::floatHeight);
    fields.Add("LookAtTarget", &IWeapon::LookAtTarget);
    fields.Add("fire", &IWeapon::fire);
}

void IWeapon::Start() {
    // A rack holds one round per outlet. Both the load and the refill amount are overwritten, so
    // configured values count only for the other types.
    if (IsRack()) numberOfBullets = numberOfBulletsTmp = static_cast<int>(BulletOut.size());
}

void IWeapon::FixedUpdate() {
    // Refilling comes first, so a slot that ran dry in the last step can fire again in this one.
    // Attack takes off one round at a time and stops at zero, so a positive load reaches exactly
    // zero.
    if (Reload && numberOfBullets == 0) Refill();
    attackTimer += Time::FixedStep();
    // Losing the target also clears the range flag, so a target assigned later has to be reported
    // in range afresh.
    if (!Target) EnemyInRange = false;
    if (LookAtTarget && Target) Object().LookAt(Target->Position());
    // The timer stays above the limit for the whole volley, because Attack resets it only after
    // the last round. This is what lets the call repeat step after step.
    if (attackTimer > timeBetweenAttacks && EnemyInRange && Target) Attack();
    if (fire) Attack();
}

void IWeapon::Refill() {
    // Racks count past their last outlet and hide each one they empty, so a refill has to rewind
    // the index and show the outlets again as well as restore the count.
    currentOuter = 0;
    numberOfBullets = numberOfBulletsTmp;
    for (const auto& outlet : BulletOut) {
        if (outlet) outlet->SetActive(true);
    }
}

// Lets off at most one shot per call and is meant to be called every fixed step, since the gap
// between rounds is counted here. With a gap of 0.1 s and a step of 0.04 s, the third call reaches
// 0.12 and fires.
void IWeapon::Attack() {
    bulletTimer += Time::FixedStep();
    // The comparison with the volley size also means that a volley of zero never fires.
    if (bulletTimer <= timeBetweenBullets || bulletCount >= bulletsPerVolley || numberOfBullets <= 0) return;
    if (type == Type::Gun && Bullet) {
        // A gun fires from the slot itself besides the outlet below. Both rounds together cost one
        // unit of ammunition, and this one is given no target.
        KeepClearOf(engine::Instantiate(Bullet, Object().Position(), Object().Rotation(), ShotParent()), Object());
    }
    const int outlets = static_cast<int>(BulletOut.size());
    if (outlets > 0 && currentOuter < outlets && BulletOut[currentOuter]) {
        SceneObject& outlet = *BulletOut[currentOuter];
        const Vec3 position = outlet.Position();
        const Quat rotation = outlet.Rotation();
        // The round has left its rail.
        if (IsRack()) outlet.SetActive(false);
        // A gun cycles through its barrels, while a rack runs on: with four rails the index goes
        // 0, 1, 2, 3, 4, and at 4 the range check above finds no outlet until Refill rewinds it. A
        // single outlet keeps index 0.
        if (outlets > 1) currentOuter = type == Type::Gun ? (currentOuter + 1) % outlets : currentOuter + 1;
        if (Bullet) {
            SceneObject& round = engine::Instantiate(Bullet, position, rotation, ShotParent());
            KeepClearOf(round, Object());
            // Only rounds with a mover component take a target; others fly on as they were
            // spawned.
            if (const auto mover = round.GetComponent<IMoverBullet>()) mover->Target = Target;
        }
    }
    bulletTimer = 0;
    numberOfBullets -= 1;
    // The pause between volleys starts at the last round, not the first. A volley cut short by
    // empty ammunition keeps its count and goes on from there after a refill.
    if (++bulletCount == bulletsPerVolley) {
        attackTimer = 0;
        attackCount += 1;
        bulletCount = 0;
    }
}

// Must be called once per frame. With the clock adding 5 per second on the way down and 2 on the
// way up, sinking takes 0.2 s and rising 0.5 s. Height is the world y coordinate, with the ground
// at 0.
void IWeapon::Flare() {
    Vec3 position = Object().Position();
    if (!landed) {
        landingTime += 5 * Time::Delta();
        position.y = floatHeight * (1 - engine::Clamp01(landingTime));
    } else {
        landingTime += 2 * Time::Delta();
        position.y = floatHeight * engine::Clamp01(landingTime);
    }
    Object().SetPosition(position);
    // The exact comparison works because the clamp yields exactly 1 at the end of the descent,
    // which makes the height exactly 0.
    if (position.y == 0) {
        landed = true;
        // Guards against a second fan if the height is still 0 in the next call, as with a frame
        // time of zero.
        if (!usedSpecial) {
            // Half the fan's width, which centres it on the heading. Five rounds at 10 degrees
            // give 20, so the rounds leave at -20, -10, 0, 10 and 20 degrees. The burst takes
            // nothing off the ammunition.
            const float first = angleBetweenBullets * 0.5f * static_cast<float>(numberOfBullets - 1);
            for (int index = 0; Bullet && index < numberOfBullets; ++index) {
                const float degrees = angleBetweenBullets * static_cast<float>(index) - first;
                const Quat heading = Object().Rotation() * engine::AngleAxis(degrees, engine::kUp);
                engine::Instantiate(Bullet, position + engine::kUp * 0.5f, heading, ShotParent());
            }
            attackTimer = 0;
            usedSpecial = true;
            landingTime = 0;
        }
    }
    // Back at full height, everything is reset so that the next call starts a new descent.
    if (position.y == floatHeight) {
        attackCount = 0;
        usedSpecial = false;
        landed = false;
        landingTime = 0;
    }
}

// Launchers.

void IWeaponBase::Describe(engine::Fields<IWeaponBase>& fields) {
    fields.Add("Owner", &IWeaponBase::Owner);
    fields.Add("Target", &IWeaponBase::Target);
    fields.Add("TargetTag", &IWeaponBase::TargetTag);
    fields.Add("RigidbodyProjectile", &IWeaponBase::RigidbodyProjectile);
    fields.Add("TorqueSpeedAxis", &IWeaponBase::TorqueSpeedAxis);
    fields.Add("TorqueObject", &IWeaponBase::TorqueObject);
}

void IDamageBase::Describe(engine::Fields<IDamageBase>& fields) {
    fields.Add("Effect", &IDamageBase::Effect);
    fields.Add("LifeTimeEffect", &IDamageBase::LifeTimeEffect);
    fields.Add("Owner", &IDamageBase::Owner);
    fields.Add("Damage", &IDamageBase::Damage);
    fields.Add("TargetTag", &IDamageBase::TargetTag);
}

void IWeaponLauncher::Describe(engine::Fields<IWeaponLauncher>& fields) {
    // Brings in the fields of the base, such as the owner and the target tags, which are not
    // repeated below.
    fields.Extends<IWeaponBase>();
    fields.Add("OnActive", &IWeaponLauncher::OnActive);
    fields.Add("Icon", &IWeaponLauncher::Icon);
    fields.Add("Name", &IWeaponLauncher::Name);
    fields.Add("MissileOuter", &IWeaponLauncher::MissileOuter);
    fields.Add("Missile", &IWeaponLauncher::Missile);
    fields.Add("Gun", &IWeaponLauncher::Gun);
    fields.Add("Player", &IWeaponLauncher::Player);
    fields.Add("FireRate", &IWeaponLauncher::FireRate);
    fields.Add("Spread", &IWeaponLauncher::Spread);
    fields.Add("ForceShoot", &IWeaponLauncher::ForceShoot);
    fields.Add("NumBullet", &IWeaponLauncher::NumBullet);
    fields.Add("Ammo", &IWeaponLauncher::Ammo);
    fields.Add("AmmoMax", &IWeaponLauncher::AmmoMax);
    fields.Add("InfinityAmmo", &IWeaponLauncher::InfinityAmmo);
    fields.Add("ReloadTime", &IWeaponLauncher::ReloadTime);
    fields.Add("ShowHUD", &IWeaponLauncher::ShowHUD);
    fields.Add("MaxAimRange", &IWeaponLauncher::MaxAimRange);
    fields.Add("ShowCrosshair", &IWeaponLauncher::ShowCrosshair);
    fields.Add("CrosshairTexture", &IWeaponLauncher::CrosshairTexture);
    fields.Add("TargetLockOnTexture", &IWeaponLauncher::TargetLockOnTexture);
    fields.Add("TargetLockedTexture", &IWeaponLauncher::TargetLockedTexture);
    fields.Add("TargetLockedSound", &IWeaponLauncher::TargetLockedSound);
    fields.Add("DistanceLock", &IWeaponLauncher::DistanceLock);
    fields.Add("TimeToLock", &IWeaponLauncher::TimeToLock);
    fields.Add("AimDirection", &IWeaponLauncher::AimDirection);
    fields.Add("Seeker", &IWeaponLauncher::Seeker);
    fields.Add("Shell", &IWeaponLauncher::Shell);
    fields.Add("ShellLifeTime", &IWeaponLauncher::ShellLifeTime);
    fields.Add("ShellOuter", &IWeaponLauncher::ShellOuter);
    fields.Add("ShellOutForce", &IWeaponLauncher::ShellOutForce);
    fields.Add("Muzzle", &IWeaponLauncher::Muzzle);
    fields.Add("MuzzleLifeTime", &IWeaponLauncher::MuzzleLifeTime);
    fields.Add("SoundGun", &IWeaponLauncher::SoundGun);
    fields.Add("SoundReloading", &IWeaponLauncher::SoundReloading);
    fields.Add("SoundReloaded", &IWeaponLauncher::SoundReloaded);
}

void IWeaponLauncher::Start() {
    if (!Owner) {
        // Without a configured owner, the topmost ancestor counts as the vehicle that fired.
        // Launch passes it on to each missile.
        SceneObject* root = &Object();
        while (root->Parent()) root = root->Parent().Get();
        Owner = *root;
    }
    audio = GetComponent<engine::AudioSource>();
    if (!audio) audio = Object().AddComponent<engine::AudioSource>();
}

void IWeaponLauncher::OnEnable() {
    // The subscription lasts only while the component is enabled; OnDisable must cancel it, or the
    // drawing would go on.
    m_drawing = engine::Gui::Drawing().Add(this, &IWeaponLauncher::DrawHud);
}

void IWeaponLauncher::OnDisable() {
    m_drawing.Cancel();
}

void IWeaponLauncher::FixedUpdate() {
    if (Player && !MainCamera) MainCamera = engine::FindWithTag(engine::Camera::kMainTag);
    if (OnActive) rayAiming();
}

// The order matters: Seek may take a target without testing the cone, and LoseLock drops it in the
// same frame if it lies outside. An inactive launcher only tracks the camera, so a reload that
// came due meanwhile is completed in its first active frame.
void IWeaponLauncher::Update() {
    TrackCamera();
    if (!OnActive) return;
    if (TorqueObject) {
        TorqueObject->Rotate(torqueTemp * Time::Delta());
        // The spin set by Shoot fades by a share equal to the frame time: at 0.02 s a frame it
        // loses 2 percent each time.
        torqueTemp = engine::Lerp(torqueTemp, engine::kZero, engine::Clamp01(Time::Delta()));
    }
    if (Seeker) Seek();
    LoseLock();
    StepReload();
}

// The main camera wins whenever there is one. Otherwise the camera already in use is kept, and the
// first of all cameras is only a fallback.
void IWeaponLauncher::TrackCamera() {
    if (const Ref<engine::Camera> main = engine::Camera::Main()) {
        CurrentCamera = main;
    } else if (!CurrentCamera) {
        const auto all = engine::Camera::All();
        if (!all.empty()) CurrentCamera = all.front();
    }
}

bool IWeaponLauncher::InCone(const SceneObject& object) const {
    const Vec3 offset = object.Position() - Object().Position();
    // An object at the launcher's own position has no direction to normalise, so it counts as
    // outside.
    if (glm::length(offset) < 1e-5f) return false;
    // The default of 0.8 admits objects up to about 37 degrees off the forward direction.
    return glm::dot(engine::Normalized(offset), Object().Forward()) >= AimDirection;
}

void IWeaponLauncher::Seek() {
    // The wait runs from the last Unlock, not from the moment a candidate appears. After an unlock
    // at 10 s with a wait of 2 s, a lock is possible once the time passes 12 s.
    const bool ready = Time::Now() > timetolockcount + TimeToLock;
    for (const std::string& tag : TargetTag) {
        const auto tagged = engine::FindAllWithTag(tag);
        if (tagged.empty()) continue;
        // An object under the aim ray takes precedence over the nearest one with the same tag. If
        // it is out of range, the other objects with this tag are still passed over.
        if (AimObject && AimObject->HasTag(tag)) {
            if (glm::distance(AimObject->Position(), Object().Position()) < DistanceLock && ready) target = AimObject;
            continue;
        }
        // The best distance starts anew for each tag, so tag order decides: a match for a later
        // tag replaces one for an earlier tag, even a nearer one.
        float best = std::numeric_limits<float>::infinity();
        for (const auto& candidate : tagged) {
            const float distance = glm::distance(candidate->Position(), Object().Position());
            if (InCone(*candidate) && distance < best && distance < DistanceLock && ready) {
                target = candidate;
                best = distance;
            }
        }
    }
}

void IWeaponLauncher::LoseLock() {
    if (!target) return;
    const Vec3 offset = target->Position() - Object().Position();
    const bool far = glm::length(offset) > DistanceLock;
    const bool aside =
        glm::length(offset) < 1e-5f || glm::dot(engine::Normalized(offset), Object().Forward()) <= AimDirection;
    // Unlock also restarts the lock timer, so a target that slips out for one frame costs the full
    // wait again.
    if (far || aside) Unlock();
}

// A launcher with endless ammunition never runs dry, so it never stops to reload.
void IWeaponLauncher::StepReload() {
    if (Reloading) {
        // The share still to go: with a start at 10 s, a length of 2 s and a time of 10.5 s it is
        // 0.75. A reload time of zero is kept out of the division.
        ReloadingProcess = ReloadTime > 0 ? (reloadTimeTemp + ReloadTime - Time::Now()) / ReloadTime : 0;
        if (Time::Now() >= reloadTimeTemp + ReloadTime) {
            Reloading = false;
            PlaySound(SoundReloaded);
            Ammo = AmmoMax;
        }
    } else if (Ammo <= 0 && !InfinityAmmo) {
        // Running dry gives up the lock, and ammunition stays at zero until the reload ends, which
        // makes Shoot refuse in the meantime.
        Unlock();
        Reloading = true;
        reloadTimeTemp = Time::Now();
        PlaySound(SoundReloading);
    }
}

void IWeaponLauncher::PlaySound(const Asset<engine::AudioClip>& clip, float volume) const {
    if (clip && audio) audio->PlayOneShot(clip, volume);
}

void IWeaponLauncher::Unlock() {
    timetolockcount = Time::Now();
    target = {};
}

void IWeaponLauncher::rayAiming() {
    const Vec3 forward = Object().Forward();
    const auto hit =
        engine::Physics::Raycast({Object().Position(), forward}, static_cast<float>(MaxAimRange), engine::LayerMask{});
    if (!hit) {
        AimObject = {};
        // With nothing hit, the aim point lies straight ahead at full range, so the crosshair
        // still has a place to go.
        AimPoint = Object().Position() + forward * static_cast<float>(MaxAimRange);
        return;
    }
    // A hit on one of its own rounds changes nothing.
    const SceneObject& hitObject = hit->collider->Object();
    const bool ownKind = hitObject.GetComponent<IDamageBase>() || hitObject.GetComponent<IMoverMissile>();
    // A launcher without a missile template ignores hits, and its aim changes only when the ray
    // misses.
    if (Missile && !ownKind) {
        AimPoint = hit->point;
        AimObject = hit->collider->Object();
    }
}

void IWeaponLauncher::Shoot() {
    if (InfinityAmmo) {
        // Set to 1 so that the subtraction below ends at 0 and never drifts negative. StepReload
        // ignores the zero for endless ammunition.
        Ammo = 1;
    } else if (Ammo <= 0) {
        return;
    }
    const float now = Time::Now();
    // The last line of this method already moves the stored time one FireRate ahead, and this test
    // adds another. With 0.1 and a shot at 10 s, the next can follow only after 10.2 s.
    if (now <= nextFireTime + FireRate) return;
    nextFireTime = now;
    torqueTemp = TorqueSpeedAxis;
    Ammo -= 1;

    Vec3 position = Object().Position();
    Quat rotation = Object().Rotation();
    const int outlets = static_cast<int>(MissileOuter.size());
    if (outlets > 0) {
        // An empty entry still takes its turn, and the shot then leaves from the launcher's own
        // pose.
        if (const auto outlet = MissileOuter[currentOuter % outlets]) {
            position = outlet->Position();
            rotation = outlet->Rotation();
            outlet->SetActive(false);
        }
        currentOuter = (currentOuter + 1) % outlets;
    }
    if (Muzzle) {
        SceneObject& flash = engine::Instantiate(Muzzle, position, rotation, Object());
        if (outlets > 0 && MissileOuter[currentOuter]) flash.SetParent(MissileOuter[currentOuter]);
        engine::Destroy(flash, MuzzleLifeTime);
    }
    // All projectiles of one shot share a start pose and cost one round of ammunition together;
    // each draws its own spread.
    for (int shot = 0; shot < NumBullet && Missile; ++shot) Launch(position, rotation);
    if (Shell) EjectShell();
    if (!SoundGun.empty()) PlaySound(Random::Pick(SoundGun));
    nextFireTime += FireRate;
}

void IWeaponLauncher::Launch(Vec3 position, Quat rotation) {
    const float x = Random::Range(-Spread, Spread);
    const float y = Random::Range(-Spread, Spread);
    const Vec3 offset{x, y, Random::Range(-Spread, Spread)};
    SceneObject& missile = engine::Instantiate(Missile, position, rotation, ShotParent());
    if (const auto damage = missile.GetComponent<IDamageBase>()) {
        damage->Owner = Owner;
        damage->TargetTag = TargetTag;
    }
    if (const auto seeker = missile.GetComponent<IWeaponBase>()) {
        seeker->Owner = Owner;
        // Hands over the lock as it is at this moment; without a lock the missile gets an empty
        // target.
        seeker->Target = target;
        seeker->TargetTag = TargetTag;
    }
    // Spread is in hundredths of the forward vector: a value of 1 shifts each axis by at most
    // 0.01, roughly half a degree. The direction is the launcher's, so the outlet decides only
    // where the missile starts.
    const Vec3 forward = Object().Forward() + offset / 100.0f;
    if (glm::length(forward) > 1e-5f) missile.SetRotation(engine::LookRotation(forward));
    const auto body = missile.GetComponent<engine::Rigidbody>();
    if (!RigidbodyProjectile || !body) return;
    if (const auto ownerBody = Owner ? Owner->GetComponent<engine::Rigidbody>() : Ref<engine::Rigidbody>()) {
        // The owner's velocity comes before the push, so a missile fired in flight starts with the
        // vehicle's speed instead of falling behind it.
        body->SetVelocity(ownerBody->Velocity());
    }
    body->AddForce(forward * ForceShoot);
}

void IWeaponLauncher::EjectShell() {
    const int index = currentOuter;
    // An index past the list or an empty entry falls back to the launcher itself.
    const bool hasOutlet = index < static_cast<int>(ShellOuter.size()) && ShellOuter[index];
    const SceneObject& outlet = hasOutlet ? *ShellOuter[index] : Object();
    SceneObject& shell = engine::Instantiate(Shell, outlet.Position(), Random::Rotation(), ShotParent());
    engine::Destroy(shell, ShellLifeTime);
    if (const auto body = shell.GetComponent<engine::Rigidbody>()) {
        body->AddForce(outlet.Forward() * static_cast<float>(ShellOutForce));
    }
}

void IWeaponLauncher::DrawHud() {
    if (!OnActive) return;
    if (Seeker) {
        if (target) DrawMarker(*target, true);
        for (const std::string& tag : TargetTag) {
            for (const auto& candidate : engine::FindAllWithTag(tag)) {
                const float distance = glm::distance(candidate->Position(), Object().Position());
                // A locked object that still meets this test gets the plain marker as well as the
                // locked one.
                if (InCone(*candidate) && distance < DistanceLock) DrawMarker(*candidate, false);
            }
        }
    }
    // The crosshair is drawn only when the camera in use carries the main tag, not for a fallback
    // camera without it.
    if (!ShowCrosshair || !CurrentCamera || !CurrentCamera->Object().HasTag(engine::Camera::kMainTag)) return;
    crosshairPos = engine::Lerp(crosshairPos, CurrentCamera->WorldToScreenPoint(AimPoint), kCrosshairFollow);
    DrawCentred(CrosshairTexture, crosshairPos);
}

// Screen points count from the bottom, the drawing from the top.
void IWeaponLauncher::DrawCentred(const Asset<engine::Texture>& texture, Vec3 screenPoint) {
    if (!texture) return;
    // Rounding down keeps the edges a whole number of pixels from the centre; a texture 33 wide is
    // drawn 32 wide.
    const Vec2 half = glm::floor(Vec2(texture->Width(), texture->Height()) / 2.0f);
    const Vec2 centre{screenPoint.x, engine::Screen::Height() - screenPoint.y};
    engine::Gui::DrawTexture(engine::Rect::FromCorners(centre - half, centre + half), texture);
}

void IWeaponLauncher::DrawMarker(const SceneObject& object, bool locked) {
    if (!ShowHUD || !CurrentCamera) return;
    const SceneObject& camera = CurrentCamera->Object();
    const Vec3 offset = object.Position() - camera.Position();
    // Objects behind the camera must be dropped here, because their projection could still land on
    // the screen.
    if (glm::length(offset) < 1e-5f || glm::dot(engine::Normalized(offset), camera.Forward()) <= kMarkerCone) return;
    const Vec3 point = CurrentCamera->WorldToScreenPoint(object.Position());
    if (!locked) return DrawCentred(TargetLockOnTexture, point);
    // The locked texture governs the whole locked display: without it there is neither sound nor
    // label.
    if (!TargetLockedTexture) return;
    if (TargetLockedSound) engine::AudioSource::PlayClipAtPoint(TargetLockedSound, object.Position(), kLockedVolume);
    DrawCentred(TargetLockedTexture, point);
    // The distance is measured from the launcher, not the camera, and rounded down: 123.9 reads as
    // 123.
    const auto metres = static_cast<int>(std::floor(glm::distance(object.Position(), Object().Position())));
    const engine::Rect label{point.x + kLabelGap, engine::Screen::Height() - point.y, kLabelSize.x, kLabelSize.y};
    engine::Gui::Label(label, Format("{0} {1}m.", object.Name(), metres), kLabelFontSize, kLockedColor);
}

// The controller.

void IWeaponController::Describe(engine::Fields<IWeaponController>& fields) {
    fields.Add("TargetTag", &IWeaponController::TargetTag);
    fields.Add("WeaponLists", &IWeaponController::WeaponLists);
    fields.Add("CurrentWeapon", &IWeaponController::CurrentWeapon);
    fields.Add("ShowCrosshair", &IWeaponController::ShowCrosshair);
}

void IWeaponController::Awake() {
    const auto found = GetComponentsInChildren<IWeaponLauncher>();
    // Launchers found among the children replace the configured list, which survives only when
    // there are none.
    if (!found.empty()) WeaponLists = found;
}

void IWeaponController::Start() {
    for (const auto& launcher : WeaponLists) {
        // Overwrites each launcher's own setting once, so a later change to the controller's flag
        // does not reach them.
        if (launcher) launcher->ShowCrosshair = ShowCrosshair;
    }
}

void IWeaponController::Update() {
    for (const auto& launcher : WeaponLists) {
        // Everything is switched off first, so a change of CurrentWeapon from anywhere takes
        // effect here without the old launcher staying active.
        if (launcher) launcher->OnActive = false;
    }
    if (const auto current = GetCurrentWeapon()) current->OnActive = true;
}

Ref<IWeaponLauncher> IWeaponController::GetCurrentWeapon() const {
    if (CurrentWeapon < 0 || CurrentWeapon >= static_cast<int>(WeaponLists.size())) return {};
    return WeaponLists[CurrentWeapon];
}

void IWeaponController::SwitchWeapon() {
    // Wraps round at the end: with three launchers, 2 is followed by 0. The empty list is handled
    // apart because the remainder by zero is undefined.
    CurrentWeapon = WeaponLists.empty() ? 0 : (CurrentWeapon + 1) % static_cast<int>(WeaponLists.size());
}

void IWeaponController::LaunchWeapon() {
    if (const auto current = GetCurrentWeapon()) current->Shoot();
}

void IWeaponController::LaunchWeapon(int index) {
    // The choice outlasts the shot. The launcher fires at once, but starts aiming and seeking only
    // after the next Update makes it active.
    CurrentWeapon = index;
    LaunchWeapon();
}

}  // namespace Flight
