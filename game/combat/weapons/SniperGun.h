#pragma once

#include "game/combat/weapons/GunBehaviour.h"

namespace game {

/// The sniper rifle. It fires along the line of sight, stays in the aim, and wakes the level with every pull of the
/// trigger.
class SniperGun : public GunBehaviour {
public:
    Ref<engine::AudioSource> ShootSound;
    /// Its rounds in each level.
    int ammoCount = 10;

    SniperGun() { WeaponType = game::WeaponType::Sniper; }

    static void Describe(engine::Fields<SniperGun>& fields);

    bool Shoot(const Action& OnAmmoExplode) override;
    bool IsHuman(AsBullet& /*bullet*/) override { return static_cast<bool>(HumanHit()); }
    /// The part of the wave's last enemy that the shot would hit, if it would.
    static Ref<SceneObject> HumanHit();

private:
    void Start() override;
    int FullClip() const override { return ammoCount; }
    std::string AmmoKey() const override { return "SniperGun"; }
    void OnRefilled() override { AwardClip = 0; }
    void FireProjectile(const Action& OnAmmoExplode) override;

    void ShowFinishingShot(Ref<SceneObject> victim) const;
};

}  // namespace game
