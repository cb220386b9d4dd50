#pragma once

#include "engine/Engine.h"

namespace engine {
class Collider;
}

namespace game {

/// The push of a prop that bursts: it tears bodies loose, throws them and clears them away later. It never moves or
/// removes the avatar or a live enemy.
struct Shockwave {
    Vec3 center = engine::kZero;
    float force = 0;
    /// Where the force has faded to nothing.
    float radius = 0;
    float secondsToClear = 0;
    /// How far below the centre the push seems to come from.
    float lift = 100;

    /// The colliders within `reach` of the centre. Those of projectiles are switched off and left out.
    std::vector<Ref<engine::Collider>> CollidersWithin(float reach) const;
    /// Makes every collider within `reach` solid, and throws those that have a body.
    void Sweep(float reach) const;
    /// Throws the body on the collider's own object. Returns whether there was one to throw.
    bool Throw(engine::Collider& collider) const;

    /// Removes an object after that long, unless it carries a live enemy by then.
    static void ClearAway(SceneObject& object, float seconds);
    /// Whether the object is a piece of the avatar or of an enemy who has hit points left.
    static bool Spares(const SceneObject& object);
    /// The soldier, dead or alive, of whom the object is a piece.
    static Ref<SceneObject> FigureOf(const SceneObject& object);
};

}  // namespace game
