/*
 * Follows a projectile to its target with a camera and slows time meanwhile. Presets pass on the
 * events of a shot by writing to the camera's public fields; the camera acts on them in its own
 * updates. Update eases the time scale and decides whether the action is over, FixedUpdate moves
 * the camera and looks for walls, and LateUpdate ends the action once the bullet has passed its
 * target. ClearTarget returns the camera to the pose and field of view it had at the start.
 */
#include "game/combat/actioncam/AsActionCamera.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/world/Light.h"
#include "game/combat/projectile/AsBullet.h"
#include "game/combat/projectile/CombatKit.h"
#include "game/combat/receivers/AsBulletHiter.h"
#include "game/flow/GameManager.h"
#include "game/ui/topbar/TopBarViewModel.h"

namespace game {
namespace {

/// The share of a gap that is closed in a real second, if each step starts from the whole of it.
constexpr float kEaseRate = 30;

// Undoes the time scale, so the camera eases equally fast in slow motion: a delta of 0.004 at
// scale 0.2 is 0.02 real seconds. At scale 0 there is nothing to divide by.
float RealStep() {
    return Time::Scale() > 0 ? Time::Delta() / Time::Scale() : Time::Delta();
}

}  // namespace

void AsActionPreset::Describe(engine::Fields<AsActionPreset>& fields) {
    fields.Add("BaseDistance", &AsActionPreset::BaseDistance);
}

void AsActionPreset::Start() {
    ActionCam = engine::FindOfType<AsActionCamera>();
}

void AsActionPreset::Shoot(SceneObject& projectile) {
    if (!ActionCam) return;
    ActionCam->CurrentBullet = projectile;
    ActionCam->BaseDistance = BaseDistance;
}

void AsActionPreset::FirstDetected(AsBullet& projectile, AsBulletHiter& receiver, Vec3 point) {
    // The qualified name calls this class's own version, even where a derived preset overrides it.
    AsActionPreset::TargetDetected(projectile, receiver, point);
}

void AsActionPreset::TargetDetected(AsBullet& projectile, AsBulletHiter& receiver, Vec3 /*point*/) {
    if (!ActionCam) return;
    ActionCam->Detected = true;
    ActionCam->BaseDistance = BaseDistance;
    ActionCam->ObjectLookAtRoot = receiver.RootObject;
    ActionCam->TargetShouldHit = receiver.Object();
    // HasBulletPassedTarget later measures from this point, so it must be the projectile's
    // position at detection.
    ActionCam->PositionFirstDetect = projectile.Object().Position();
}

void AsActionPreset::TargetHited(AsBullet& /*projectile*/, AsBulletHiter& /*receiver*/, Vec3 point) {
    if (!ActionCam) return;
    ActionCam->PositionHit = point;
    ActionCam->HitTarget = true;
    ActionCam->BaseDistance = BaseDistance;
}

void AsActionPreset::OnBulletDestroy() {
    if (!ActionCam) return;
    ActionCam->BaseDistance = BaseDistance;
    // After a hit the camera stays where it is until its time runs out. Only a miss resets it at
    // once and brings time back to normal.
    if (ActionCam->HitTarget) return;
    ActionCam->ClearTarget();
    // Lets Update ease the time scale even if HaveAnotherTimeSytem is set.
    ActionCam->timeSetByCamera = true;
    ActionCam->timeScaleTarget = 1;
}

void AsActionCamera::Describe(engine::Fields<AsActionCamera>& fields) {
    fields.Add("ActionPresets", &AsActionCamera::ActionPresets);
    fields.Add("PresetIndex", &AsActionCamera::PresetIndex);
    fields.Add("RandomIndex", &AsActionCamera::RandomIndex);
    fields.Add("TimeDuration", &AsActionCamera::TimeDuration);
    fields.Add("SlowTimeDuration", &AsActionCamera::SlowTimeDuration);
    fields.Add("HaveAnotherTimeSytem", &AsActionCamera::HaveAnotherTimeSytem);
    fields.Add("Length", &AsActionCamera::Length);
    fields.Add("lookAtPosition", &AsActionCamera::lookAtPosition);
    fields.Add("CollisionEnabled", &AsActionCamera::CollisionEnabled);
    fields.Add("IgnoreCameraLayer", &AsActionCamera::IgnoreCameraLayer);
    fields.Add("ColliderOffset", &AsActionCamera::ColliderOffset);
    fields.Add("SpotLight", &AsActionCamera::SpotLight);
}

Ref<AsActionPreset> AsActionCamera::GetPresets() {
    if (ActionPresets.empty()) return {};
    const Ref<AsActionPreset> drawn = Random::Pick(ActionPresets);
    if (RandomIndex) return drawn;
    if (PresetIndex >= 0 && PresetIndex < std::ssize(ActionPresets)) return ActionPresets[PresetIndex];
    // An index outside the list yields the drawn preset this once, and the first preset from the
    // next call on.
    PresetIndex = 0;
    return drawn;
}

// Leaves the time scale and CurrentBullet alone, so a caller that ends slow motion has to set the
// scale itself.
void AsActionCamera::ClearTarget() {
    Follow = InAction = Detected = HitTarget = disableTouch = false;
    ObjectLookAt = ObjectLookAtRoot = {};
    LookAtOffset = CameraOffset = engine::kZero;
    m_lengthCast = 0;
    LengthMult = 1;
    FOVspeed = 1;
    FOVTarget = m_restFieldOfView;
    Object().SetPose(m_restPosition, m_restRotation);
}

void AsActionCamera::Awake() {
    CombatKit::Get().ActionCam = *this;
    // The rest pose is taken below in Awake, before any update of this camera can move it.
    m_restPosition = Object().Position();
    m_restRotation = Object().Rotation();
}

void AsActionCamera::Start() {
    m_camera = GetComponent<engine::Camera>();
    if (m_camera) m_restFieldOfView = m_camera->fieldOfView;
    m_initialFixedTimeStep = Time::FixedStep();
    cameraPosition = Object().Position();
}

void AsActionCamera::Update() {
    if (!HaveAnotherTimeSytem || timeSetByCamera) EaseTimeScale();
    // Both durations run on the real clock, so slow motion does not stretch them. Either branch
    // leaves InAction false, so LateUpdate and TestForWall only see it true if it was set since
    // the last Update.
    if (Time::Real() < timeTemp + TimeDuration) {
        InAction = false;
        disableTouch = true;
    } else {
        ClearTarget();
    }
    if (SpotLight && m_camera) SpotLight->SetEnabled(m_camera->IsEnabled());
}

void AsActionCamera::EaseTimeScale() {
    // At 60 real frames a second the factor is 30 / 60 = 0.5, so going from 1 to 0.2 passes
    // through 0.6 and 0.4.
    Time::SetScale(engine::Lerp(Time::Scale(), timeScaleTarget, kEaseRate * Time::RealDelta()));
    // Shrinks the step along with time, which keeps the physics steps per real second steady. It
    // starts from the initial step, as scaling the current one would compound.
    Time::SetFixedStep(m_initialFixedTimeStep * Time::Scale());
    const bool slowMotionIsOver = Time::Real() >= slowtimeTemp + SlowTimeDuration;
    ViewModels::TopBar().Model().SettingsButtonState.SetValue(slowMotionIsOver);
    if (!slowMotionIsOver) return;
    timeSetByCamera = false;
    // A paused game keeps time at 0 when slow motion ends, instead of being set running again.
    timeScaleTarget = Managers::GameManager::Instance()->Paused.Value() ? 0 : 1;
}

void AsActionCamera::LateUpdate() {
    if (!InAction || HitTarget || !HasBulletPassedTarget()) return;
    ClearTarget();
    timeScaleTarget = 1;
    // Set directly as well as through the target, so that time is back to normal at once rather
    // than eased.
    Time::SetScale(1);
}

bool AsActionCamera::HasBulletPassedTarget() const {
    if (!TargetShouldHit || !CurrentBullet) return false;
    const Vec3 target = TargetShouldHit->Position();
    // The product turns positive once the bullet is beyond the target. Detected at 0 with the
    // target at 10, a bullet at 8 gives 2 * -10 = -20, and one at 12 gives -2 * -10 = 20.
    return glm::dot(target - CurrentBullet->Position(), PositionFirstDetect - target) > 0;
}

void AsActionCamera::FixedUpdate() {
    if (ObjectLookAt) lookAtPosition = ObjectLookAt->Position();
    // The move uses the length and wall result of the previous step. The length is then restored
    // to full before the wall test, which may shorten it for the next step.
    MoveCamera();
    m_lengthCast = Length * LengthMult;
    TestForWall();
}

void AsActionCamera::MoveCamera() {
    SceneObject& eye = Object();
    const float ease = kEaseRate * RealStep();
    if (onWallCollision) {
        // At a wall the camera jumps to its place, since easing would leave it behind the wall for
        // a while.
        cameraPosition = lookAtPosition - eye.Forward() * m_lengthCast;
        eye.SetPosition(cameraPosition);
    } else {
        eye.SetPosition(engine::Lerp(eye.Position(), cameraPosition - eye.Forward() * BaseDistance, ease));
    }
    if (m_camera) m_camera->fieldOfView = engine::Lerp(m_camera->fieldOfView, FOVTarget, ease * FOVspeed);
    eye.LookAt(lookAtPosition + LookAtOffset);
    // Comes after LookAt, so the position for the next step uses the new viewing direction.
    if (Follow) cameraPosition = lookAtPosition - eye.Forward() * m_lengthCast + CameraOffset;
}

void AsActionCamera::TestForWall() {
    onWallCollision = false;
    if (!InAction) return;
    const Vec3 target = lookAtPosition + LookAtOffset;
    const Vec3 back = Object().Position() - target;
    // Cast from the target towards the camera, so it meets what stands between them, and
    // ColliderOffset beyond.
    const auto hit = engine::Physics::Raycast({target, back}, glm::length(back) + ColliderOffset);
    if (!hit) return;
    const SceneObject& obstacle = hit->collider->Object();
    // Whatever receives bullets is no wall, or the target itself would pull the camera in.
    if (&obstacle == &Object() || obstacle.Layer() == IgnoreCameraLayer || obstacle.GetComponent<AsBulletHiter>())
        return;
    // The length is shortened even with CollisionEnabled off; that setting only decides whether
    // the camera jumps.
    m_lengthCast = hit->distance;
    onWallCollision = CollisionEnabled;
}

}  // namespace game
