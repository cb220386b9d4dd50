#pragma once

#include "game/combat/weapons/GunBehaviour.h"

namespace game {

/// The rocket launcher. Its rounds are those of the selected skin, and the camera follows each of them.
class RocketGun : public GunBehaviour {
public:
    /// How far from the aimed point a rocket's blast reaches.
    static constexpr float kBlastRadius = 15;

    RocketGun() { WeaponType = game::WeaponType::Rocket; }

    /// Gathers the rocket's blast list, and tells whether it holds all that is left of the last wave.
    bool IsHuman(AsBullet& bullet) override;

private:
    int FullClip() const override;
    std::string AmmoKey() const override;
    void FireProjectile(const Action& OnAmmoExplode) override;

    static void ShowFinishingShot(Ref<AsBullet> rocket);
    static void StartleSoldiers();
    /// Detonates a rocket that flies into nothing.
    static engine::Routine IsInfinityShot(Ref<AsBullet> rocket);
};

}  // namespace game
