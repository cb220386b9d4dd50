#pragma once

#include "game/combat/receivers/AsBulletHiter.h"

namespace engine {
class Rigidbody;
}

namespace game {

/// A mine whose hit shows a prepared scene of destruction. It harms nobody. In debug mode the key C sets it off.
class ExplosionMine : public AsBulletHiter {
public:
    /// All are shown, under `explosionPos`.
    std::vector<Template> explosionEffects;
    Ref<SceneObject> explosionPos;
    /// Shown and thrown.
    std::vector<Ref<SceneObject>> ragdollObjects;
    /// Hidden.
    std::vector<Ref<SceneObject>> closingObjects;
    /// Shown.
    std::vector<Ref<SceneObject>> truck;

    static void Describe(engine::Fields<ExplosionMine>& fields);

    void OnHit(const engine::RaycastHit& hit, AsBullet& bullet) override;
    void Explode();

private:
    void Update() override;

    /// Grows with every explosion, so each throws harder than the last.
    std::vector<Ref<engine::Rigidbody>> m_rigidbodys;
};

}  // namespace game
