#pragma once

#include "engine/Engine.h"

#include <vector>

namespace game {

/// An enemy tank's turret, modelled facing backwards: once alerted, it tracks the avatar and fires until destroyed.
class TankController : public engine::Component {
public:
    Event<> TankShootAction;
    Ref<SceneObject> FirePoint;
    /// The shell is the first.
    std::vector<Template> Templates;
    bool m_isDead = false;
    int hp = 100;

    static void Describe(engine::Fields<TankController>& fields);

    /// Alerts the tank after `time` seconds. Each further alert makes it turn faster, but not fire more often.
    void TankEvent(float time);
    /// Lets the next `TankShootAction` through.
    void GunActionChange();
    void OnShoot();
    void Dead(int suffix);

    /// Eases the object's back towards `destination`, about the vertical axis.
    static void RotateDirection(SceneObject& object, Vec3 destination, float rotationSpeed);

private:
    void FixedUpdate() override;
    void Alert();

    engine::Routine OnFire();
    void FireShell();

    float m_shootStartTime = 0;
};

}  // namespace game
