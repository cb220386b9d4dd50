#pragma once

#include "engine/Engine.h"

namespace engine {
class AudioClip;
class Collider;
class Rigidbody;
}  // namespace engine

namespace game {

/// Lets a prop or a vehicle come apart when anything sets its kinematic body loose. Until then its pieces are mere
/// models, and it is one collider to hit.
class Breakable : public engine::Component {
public:
    /// The children of this object fly off, each as a body of its own, at up to `pieceSpeed`.
    Ref<SceneObject> pieces;
    float pieceSpeed = 9;
    /// What is left jumps at that speed, or with `vanishes` is gone.
    float leap = 0;
    bool vanishes = false;
    /// Tints what is left, and the pieces.
    Color scorch;
    Template effect;
    Asset<engine::AudioClip> sound;
    /// Hidden until then: flames or rubble.
    Ref<SceneObject> aftermath;
    /// What it carries: that object's path ends, and the soldiers and turrets below it die.
    Ref<SceneObject> carrier;

    static void Describe(engine::Fields<Breakable>& fields);

private:
    void Awake() override;
    void FixedUpdate() override;

    void Break();
    void BringDownCarrier() const;
    void ScatterPieces() const;
    void Launch(SceneObject& piece, Vec3 middle, std::vector<Ref<engine::Collider>>& neighbours) const;

    Ref<engine::Rigidbody> m_body;
};

}  // namespace game
