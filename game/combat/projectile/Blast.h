#pragma once

#include "engine/Engine.h"

namespace engine {
class Collider;
class Rigidbody;
}  // namespace engine

namespace game {

class AsBullet;

/// One rocket's explosion, which works on the blast list that the launcher gathered around the aimed point. It lives
/// within the call that sets it off.
class Blast {
public:
    Blast(AsBullet& rocket, bool withDebris);

    /// What every hit does to the view, a rifle round's too.
    static void ShakeView();
    /// `effect` indexes the explosion effects.
    void Detonate(int effect);
    /// Removes the rocket in the next frame, and its trail when that has faded.
    static engine::Routine CleanUp(Ref<SceneObject> rocket, Ref<SceneObject> trail);

private:
    void Damage(engine::Collider& collider) const;
    void Throw(engine::Collider& collider);
    void WreckScenery(engine::Collider& collider);
    void DestroyTank(engine::Rigidbody& hull) const;
    void Fling(engine::Rigidbody& body, float force) const;
    void ScatterDebris(SceneObject& wreck);

    AsBullet& m_rocket;
    Vec3 m_center;
    std::vector<Template> m_effects;
    int m_debrisPairsLeft;
};

}  // namespace game
