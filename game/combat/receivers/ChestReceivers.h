#pragma once

#include "game/combat/receivers/AsBulletHiter.h"

namespace game {

/// What both chests share: a hit opens the lid and pays into the inventory.
class ChestReceiver : public AsBulletHiter {
public:
    static constexpr int kCoins = 250;

protected:
    /// Its collider goes off, so that it pays once.
    void OpenAndPay();
};

/// A chest whose coins fly as a reward's do.
class Hit_Chest : public ChestReceiver {
public:
    HitObjectType objectType = HitObjectType::Default;

    static void Describe(engine::Fields<Hit_Chest>& fields);

    void OnHit(const engine::RaycastHit& hit, AsBullet& bullet) override;
};

/// A chest whose coins fly from where it stands.
class Hit_MoneyChest : public ChestReceiver {
public:
    void OnHit(const engine::RaycastHit& hit, AsBullet& bullet) override;
};

}  // namespace game
