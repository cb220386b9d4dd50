#pragma once

#include "game/combat/receivers/AsBulletHiter.h"

namespace game {

/// An explosive prop, or the part of a helicopter that explodes.
class ExplosionObjects : public AsBulletHiter {
public:
    void OnHit(const engine::RaycastHit& hit, AsBullet& bullet) override;
    /// A rifle round sets it off; a rocket does not.
    void Explode(AsBullet& bullet);
};

}  // namespace game
