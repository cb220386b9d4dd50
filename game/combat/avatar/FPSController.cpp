/*
 * Turns pointer movement into yaw and pitch for the first-person pivot. `Aim` stores the drag;
 * `Update` adds it to the wanted angles, lets the smoothed angles follow and turns the pivot away
 * from `originalRotation`, which has to be set when the aim opens. At a side of the screen
 * `PanTowards` turns the pivot instead and takes that origin along. `PlaceAimTarget` runs later in
 * the frame and puts the body's target under the reticle.
 */
#include "game/combat/avatar/FPSController.h"

#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Application.h"
#include "engine/scene/FrameLoop.h"
#include "game/combat/avatar/PlayerController.h"
#include "game/combat/weapons/GunBehaviour.h"
#include "game/enemies/cameras/AimReticle.h"
#include "game/enemies/cameras/CameraManager.h"
#include "game/flow/feedback/VibrationManager.h"
#include "game/ui/topbar/TopBarViewModel.h"

namespace game {
namespace {

using engine::Input;
using engine::Key;

/// In pixels.
constexpr float kDeadZone = 2;
constexpr float kEdgeZone = 75;
constexpr float kPanSlowness = 10;
constexpr float kRecoilKept = 0.95f;
constexpr float kSpreadPerAxis = 1.5f;

void ShowEdgeHints(bool left, bool right) {
    Models::TopBarModel& hud = ViewModels::TopBar().Model();
    hud.LeftTouchLine.SetValue(left);
    hud.RightTouchLine.SetValue(right);
}

}  // namespace

void FPSController::Describe(engine::Fields<FPSController>& fields) {
    fields.Add("FPSCamera", &FPSController::FPSCamera);
    fields.Add("NightVisionSpot", &FPSController::NightVisionSpot);
    fields.Add("NightVisionSpotCamera", &FPSController::NightVisionSpotCamera);
    fields.Add("FPSmain", &FPSController::FPSmain);
    fields.Add("AimTarget", &FPSController::AimTarget);
    fields.Add("sensitivityX", &FPSController::sensitivityX);
    fields.Add("sensitivityY", &FPSController::sensitivityY);
    fields.Add("minimumX", &FPSController::minimumX);
    fields.Add("maximumX", &FPSController::maximumX);
    fields.Add("minimumY", &FPSController::minimumY);
    fields.Add("maximumY", &FPSController::maximumY);
    fields.Add("sensitivityFieldOfView", &FPSController::sensitivityFieldOfView);
    fields.Add("Speed", &FPSController::Speed);
    fields.Add("Noise", &FPSController::Noise);
    fields.Add("noiseX", &FPSController::noiseX);
    fields.Add("noiseY", &FPSController::noiseY);
}

void FPSController::Start() {
    if (!FPSCamera) FPSCamera = engine::Camera::Main();
    engine::FrameLoop::At(engine::Phase::Effects).Add(this, &FPSController::PlaceAimTarget);
}

void FPSController::OnDisable() {
    ForgetDrag();
    // The hints belong to the top bar, which may be gone by the time this is disabled.
    if (!engine::Application::IsQuitting() && UIModule::Get<ViewModels::TopBarViewModel>()) ShowEdgeHints(false, false);
}

void FPSController::FpsControllerReset() {
    ForgetDrag();
    Object().SetRotation(engine::kIdentity);
}

// With all angles at 0 the pivot's goal is `originalRotation` itself, so a new aim starts without
// a jump.
void FPSController::ForgetDrag() {
    m_angles = m_wantedAngles = m_mouseDirection = Vec2(0);
}

// Takes off one full turn at most, then clamps: 370 becomes 10 before the limits apply. Should the
// limits cross, `min` wins.
float FPSController::ClampAngle(float angle, float min, float max) {
    if (std::abs(angle) > 360) angle -= std::copysign(360.0f, angle);
    return std::max(min, std::min(angle, max));
}

void FPSController::Update() {
    PlayerController& avatar = *PlayerController::Instance();
    if (!avatar.isGunControl || !avatar.HasShotFlag(ShotState::FpsisReady)) return;
    if (Input::WasPressed(Key::Pointer)) m_anchor = Input::PointerPosition();
    // Fades the recoil by frames, not by seconds: a stun of 10 is down to about 4.9 after 14
    // frames.
    m_stunY *= kRecoilKept;
    Breathe();
    if (IsDragging()) {
        // Dragging counts as using the aim, which keeps the avatar from closing an idle sniper
        // scope.
        avatar.fpsOpenTime = Time::Now();
        FollowDrag();
        TurnPivot();
    } else {
        ShowEdgeHints(false, false);
    }
}

void FPSController::Breathe() {
    const auto drift = [](float breath, float wave) {
        // Moves a hundredth of the way to a random point on the wave at time scale 1, and not at
        // all at 0. A wave of 0.1 and a draw of 5 aim at 0.1, so a breath of 0 becomes 0.001.
        return breath + Time::Scale() * (wave * static_cast<float>(Random::Range(-10, 10)) / 5 - breath) / 100;
    };
    m_breath.x = Noise ? drift(m_breath.x, noiseX * std::cos(Time::Now())) : 0;
    m_breath.y = Noise ? drift(m_breath.y, noiseY * std::sin(Time::Now())) : 0;
}

bool FPSController::IsDragging() const {
    // Measured from where the touch began, by the larger axis: an offset of (1, 3) is a drag, (2,
    // 2) is still a tap.
    const Vec2 offset = glm::abs(Input::PointerPosition() - m_anchor);
    return Input::IsHeld(Key::Pointer) && std::max(offset.x, offset.y) > kDeadZone;
}

Vec2 FPSController::DegreesPerAxis() const {
    const auto halfWidth = [](float fieldOfView) { return std::tan(fieldOfView * engine::kDegToRad / 2); };
    // Compares the widths of the two views, not their angles. With a gun at 40 degrees and the
    // view at 20 it is 0.176 / 0.364, about 0.48, so a sensitivity of 15 turns by about 7.3
    // degrees per unit.
    const float zoom = halfWidth(FPSCamera->fieldOfView) / halfWidth(sensitivityFieldOfView);
    return Vec2(sensitivityX * sensitivityXMult, sensitivityY * sensitivityYMult) * zoom;
}

void FPSController::FollowDrag() {
    m_wantedAngles += m_mouseDirection * DegreesPerAxis() + m_breath;
    m_angles = engine::Lerp(m_wantedAngles, m_angles, Speed * Time::FixedStep());
    SpreadReticle();
    // Both yaws restart together; resetting one alone would make the smoothed value chase the
    // other through a whole turn.
    if (std::abs(m_angles.x) >= 360) m_angles.x = m_wantedAngles.x = 0;
    m_angles = {ClampAngle(m_angles.x, minimumX, maximumX), ClampAngle(m_angles.y, minimumY, maximumY)};
    // The recoil raises the floor instead of adding to the pitch: with a minimum of -60 and a stun
    // of 5, a wanted pitch of -58 is lifted to -55, while one of 0 stays.
    m_wantedAngles = {ClampAngle(m_wantedAngles.x, minimumX, maximumX),
                      ClampAngle(m_wantedAngles.y, minimumY + m_stunY, maximumY)};
}

// A sideways drag spreads it, and an upward one; a downward drag alone does not.
void FPSController::SpreadReticle() const {
    const Ref<AimReticle> reticle = CameraManager::Instance()->aimReticle;
    if (!reticle) return;
    // The axes are not added up: a drag of (2, 5) widens by 3, from the sideways part alone.
    if (m_mouseDirection.x != 0) {
        reticle->Widen(std::abs(m_mouseDirection.x) * kSpreadPerAxis);
    } else if (m_mouseDirection.y > 0) {
        reticle->Widen(m_mouseDirection.y * kSpreadPerAxis);
    }
}

void FPSController::TurnPivot() {
    const float x = Input::PointerPosition().x;
    const bool left = x <= kEdgeZone;
    const bool right = !left && x >= engine::Screen::Size().x - kEdgeZone;
    ShowEdgeHints(left, right);
    if (left || right) {
        PanTowards(left ? minimumX : maximumX);
    } else {
        const Quat wanted = originalRotation * engine::Euler(-m_angles.y, m_angles.x, 0);
        FPSmain->SetLocalRotation(engine::Slerp(FPSmain->LocalRotation(), wanted, Time::Delta() * Speed));
    }
    // Blending between two rotations of yaw and pitch can bring in some roll, which would tilt the
    // horizon.
    FPSmain->SetLocalEulerAngles(FPSmain->LocalEulerAngles() * Vec3(1, 1, 0));
}

void FPSController::PanTowards(float yaw) {
    // The origin moves along with the pan, so that a drag which follows it counts from about there
    // and does not swing the view back.
    originalRotation = FPSmain->LocalRotation();
    const Vec3 angles = FPSmain->LocalEulerAngles();
    const Quat panned =
        engine::Slerp(originalRotation, engine::Euler(angles.x, yaw, angles.z), Time::Delta() * Speed / kPanSlowness);
    FPSmain->SetLocalRotation(panned);
    m_angles = m_wantedAngles = {panned.y, panned.x};  // next to nothing, as degrees: the drag starts anew from here
    VibrationManager::Haptic(VibrationType::Light);
}

// After the cameras have moved, so that the body points where the reticle is drawn.
void FPSController::PlaceAimTarget() const {
    // The handler stays registered after `OnDisable`, so it has to test for that itself. Outside
    // the first-person view the target stays where it was.
    if (!IsActiveAndEnabled() || !CameraManager::Instance()->IsShown(CameraManager::GameState::PlayerFPS)) return;
    AimTarget->SetPosition(GunBehaviour::ReticlePoint());
}

}  // namespace game
