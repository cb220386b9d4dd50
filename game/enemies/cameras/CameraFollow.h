#pragma once

#include "engine/Engine.h"
#include "sdk/foundation/framework/SingletonBehaviour.h"

#include <span>
#include <variant>

namespace engine {
class Camera;
class FreeLook;
class TargetGroup;
class VirtualCamera;
}  // namespace engine

namespace game::Camera {

/// What a shot handler is told: objects, flags, whole numbers and numbers, in any order.
using ShotArgument = std::variant<Ref<SceneObject>, bool, int, float>;

/// A stand-alone shot camera: a start-menu view, third-person and first-person views, a full and a half follow of the
/// projectile, an enemy's death and a group shot from the cover. It slows the followed projectile and runs a slow
/// motion of its own. The game's own camera director does the same work for the levels; this one serves scenes built
/// around a single shot.
class CameraFollow : public ZandrelGames::Nubrel::SingletonBehaviour<CameraFollow> {
public:
    using CameraEvent = std::function<void(std::span<const ShotArgument>)>;

    Ref<engine::Camera> PlayerMainCamera;
    Ref<engine::VirtualCamera> StartMenuCamera;
    /// On an object with a camera of its own.
    Ref<engine::TargetGroup> CoverStopCamera;
    Ref<engine::VirtualCamera> TPSFollowCamera;
    /// 60 degrees, 50 while it aims at something.
    Ref<engine::VirtualCamera> FPSCamera;
    Ref<engine::VirtualCamera> FullFollowCamera;
    Ref<engine::VirtualCamera> HalfFollowCamera;
    Ref<engine::VirtualCamera> EnemyShowDead;
    /// The group shot that waits for the end of a follow waits for this.
    bool followEnd = false;
    /// What the followed projectile is made to fly at.
    float _bulletSpeed = 0;
    /// The time scale is ramping back to 1.
    bool SlowMotion = false;
    float slowDownFactor = 0.05f;
    /// Real seconds of the ramp from 0 back to 1.
    float slowDownFLength = 3;
    int cameraCurrent = 0;
    float m_BlendVelocity = 0;

    static void Describe(engine::Fields<CameraFollow>& fields);

    void CloseVirtualCams();
    engine::Routine TpsCamOpen(float time, Ref<SceneObject> FirstlookAt, Ref<SceneObject> Firstfollow, bool firstCover);
    void StartCamEffect();
    void FpsCamEffect();
    void ShowEnemyDead(Ref<SceneObject> target);
    void DoSlowMotion(bool slowState);
    /// Hands gun control over by which camera is shown.
    void Closed();
    void SetBulletFollow(Ref<SceneObject> bulletHit, float distance, bool follow, bool hit);
    engine::Routine VelocityUpdate(Ref<SceneObject> bullet);
    engine::Routine CoverStopCamEffect(float time);
    void ShootFollowEventControl(std::span<const ShotArgument> arguments);
    void ShootHitEventControl(std::span<const ShotArgument> arguments);

private:
    void Awake() override;
    void Update() override;

    void ZoomTheAim();
    void RampTimeBack();
    void HideTutorialHints() const;
    /// Loses the level when no round is left while enemies are.
    static bool FailWhenOutOfAmmo();
    static bool EnemiesRemain();
    static Ref<SceneObject> FirstEnemy();
    static void SetEnemyPace(float splineSpeed, std::optional<float> animationSpeed = std::nullopt);
    static void Show(const Ref<engine::VirtualCamera>& camera);
    static bool IsShown(const Ref<engine::VirtualCamera>& camera);
    static void ClearTargets(const Ref<engine::VirtualCamera>& camera);
    void ShowEnemyDeadThenGroup(bool soon);
};

}  // namespace game::Camera
