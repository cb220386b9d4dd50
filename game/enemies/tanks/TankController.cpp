/*
 * Drives a tank from its alert to its death. TankEvent schedules Alert, which subscribes OnShoot
 * and raises the event at once; OnShoot unsubscribes itself and starts OnFire, the loop that turns
 * and fires. FixedUpdate watches hp, and Dead sets the flag that ends the loop.
 */
#include "game/enemies/tanks/TankController.h"

#include "game/combat/avatar/PlayerController.h"
#include "game/combat/projectile/AsBullet.h"
#include "game/enemies/CaughtStep.h"
#include "game/enemies/cameras/SlowMotionManager.h"
#include "game/enemies/waves/PendingAlerts.h"
#include "game/flow/levels/LevelManager.h"

namespace game {

namespace {
constexpr float kLoopStep = 0.01f;
constexpr float kTurnSpeed = 0.5f;
constexpr float kSecondsBetweenShells = 3;
constexpr float kShellLifeTime = 10;
}  // namespace

void TankController::Describe(engine::Fields<TankController>& fields) {
    fields.Add("FirePoint", &TankController::FirePoint);
    fields.Add("Templates", &TankController::Templates);
    fields.Add("hp", &TankController::hp);
    fields.Operation("TankEvent", &TankController::TankEvent);
}

void TankController::TankEvent(float time) {
    RunCaught(": WaitandDoNFCrash", [this, time] {
        // The scheduled call can outlast this tank, so WhileAlive guards the captured pointer.
        PendingAlerts::Schedule(engine::TimeBase::Game, time, engine::WhileAlive(*this, [this] { Alert(); }));
    });
}

void TankController::Alert() {
    RunCaught(": Crash", [this] {
        SlowMotionManager::RestorePhysicsStep();
        GunActionChange();
        TankShootAction.Raise();
    });
}

void TankController::GunActionChange() {
    TankShootAction.Add(this, &TankController::OnShoot);
}

void TankController::OnShoot() {
    TankShootAction.Remove(this, &TankController::OnShoot);
    StartRoutine(OnFire());
    m_shootStartTime = Time::Now();
}

void TankController::Dead(int /*suffix*/) {
    // FixedUpdate calls this on each step once hp is used up; the exchange lets only the first
    // call count the kill.
    if (std::exchange(m_isDead, true)) return;
    TankShootAction.Remove(this, &TankController::OnShoot);
    AsBullet::CountKill();
    SlowMotionManager::RestorePhysicsStep();
}

void TankController::RotateDirection(SceneObject& object, Vec3 destination, float rotationSpeed) {
    // The direction points from the target to the object: from (0, 0, 0) with a target at (0, 5,
    // 10) it is (0, -5, -10), flattened to (0, 0, -10).
    const Quat away = engine::LookRotation(engine::ProjectOnPlane(object.Position() - destination, engine::kUp));
    object.SetRotation(engine::Lerp(object.Rotation(), away, Time::Delta() * rotationSpeed));
}

void TankController::FixedUpdate() {
    if (hp <= 0) Dead(0);
}

engine::Routine TankController::OnFire() {
    // Waiting first lets OnShoot set m_shootStartTime before the loop reads it. The first shell
    // thus comes a little over 3 s after the alert.
    co_await engine::Seconds(kLoopStep);
    while (!m_isDead) {
        RotateDirection(Object(), PlayerController::Instance()->characterFBX->Position(), kTurnSpeed);
        if (Time::Now() - m_shootStartTime > kSecondsBetweenShells) FireShell();
        co_await engine::Seconds(kLoopStep);
    }
}

void TankController::FireShell() {
    // Loops from several alerts share this time, so the first to fire makes the others wait too.
    m_shootStartTime = Time::Now();
    if (Templates.empty() || !Templates.front() || !FirePoint) return;
    SceneObject& shell = engine::Instantiate(Templates.front(), FirePoint->Position(), FirePoint->Rotation(),
                                             Managers::LevelManager::LevelObject());
    engine::Destroy(shell, kShellLifeTime);
}

}  // namespace game
