/*
 * Draws the rocket back to the chin in small timed steps, and passes the model's animation events
 * on to the avatar. `FakeUpdate` raises the shared event, a subscribed `ChinDrawEvent` moves the
 * rocket and unsubscribes on arrival, and `IsDrawOver` then ends both the draw and its vibration.
 */
#include "game/combat/avatar/ArrowRigController.h"

#include "engine/animation/Animator.h"
#include "game/combat/avatar/PlayerController.h"
#include "game/flow/UIManager.h"
#include "game/flow/feedback/VibrationManager.h"

namespace game {
namespace {

constexpr Vec3 kChin{0, -0.4f, 0};
constexpr float kAtChin = 0.02f;
constexpr float kDrawSeconds = 0.3f;
constexpr float kDrawTick = 0.01f;
constexpr float kHapticTick = 0.12f;

}  // namespace

void ArrowRigController::Describe(engine::Fields<ArrowRigController>& fields) {
    fields.Add("BowAnimation", &ArrowRigController::BowAnimation);
    fields.Add("Arrow", &ArrowRigController::Arrow);
    fields.Add("_arrowScale", &ArrowRigController::_arrowScale);
    fields.Operation("ArrowResetTransform", &ArrowRigController::ArrowResetTransform);
    fields.Operation("ShotAnimIsDone", &ArrowRigController::ShotAnimIsDone);
    fields.Operation("ShotIsNotReady", &ArrowRigController::ShotIsNotReady);
}

void ArrowRigController::BowReset() {
    BowAnimation->Play("BowIdle");
}

void ArrowRigController::ArrowResetTransform() {
    Arrow->SetLocalPosition(engine::kZero);
    Arrow->SetLocalRotation(engine::kIdentity);
    Arrow->SetLocalScale(_arrowScale);
}

void ArrowRigController::ShotAnimIsDone() {
    if (const auto avatar = PlayerController::Instance()) avatar->ShotAnimIsDone();
}

void ArrowRigController::ShotIsNotReady() {
    PlayerController::Instance()->ShotIsNotReady();
}

ArrowRigController::BowChinDraw& ArrowRigController::ChinDraw() {
    struct Shared {
        BowChinDraw event;
    };
    return PerRun<Shared>::Get().event;
}

engine::Routine ArrowRigController::FakeUpdate() {
    StartRoutine(ArrowDrawVibration());
    // Steps first and tests afterwards: a `chinDone` left from an earlier draw is overwritten by
    // the first step, as long as the handler is subscribed.
    do {
        co_await engine::RealSeconds(kDrawTick);
        ChinDraw().Raise(Arrow, kChin, engine::kZero, kDrawSeconds);
    } while (!IsDrawOver());
}

void ArrowRigController::ChinDrawEvent(Ref<SceneObject> currenttarget, Vec3 targetTransform, Vec3 velocity,
                                       float smoothTime) {
    Arrow->SetLocalPosition(
        engine::SmoothDamp(currenttarget->LocalPosition(), targetTransform, velocity, smoothTime / 3, Time::Delta()));
    // Smoothing closes in ever more slowly, so being near counts as being there: a rocket at y
    // -0.385 is 0.015 from the chin and done.
    chinDone = glm::distance(Arrow->LocalPosition(), targetTransform) < kAtChin;
    if (chinDone) ChinDraw().Remove(this, &ArrowRigController::ChinDrawEvent);
}

engine::Routine ArrowRigController::ArrowDrawVibration() {
    do {
        co_await engine::RealSeconds(kHapticTick);
        VibrationManager::Haptic(VibrationType::Soft);
    } while (!IsDrawOver());
}

bool ArrowRigController::IsDrawOver() const {
    // An event without handlers also ends the draw, since nothing would move the rocket any more.
    // An open popup ends it wherever the rocket is.
    return chinDone || ChinDraw().IsEmpty() || Managers::UIManager::Instance()->AnyPopupActive();
}

}  // namespace game
