#pragma once

#include "game/combat/receivers/AsBulletHiter.h"

namespace engine {
class Animator;
}

namespace game {

/// On a hostage: hitting him loses the level.
class Hit_Ally : public AsBulletHiter {
public:
    /// When not set, the nearest on or above this object.
    Ref<engine::Animator> anim;

    static void Describe(engine::Fields<Hit_Ally>& fields);

    void OnHit(const engine::RaycastHit& hit, AsBullet& bullet) override;

private:
    void Awake() override;
};

}  // namespace game
