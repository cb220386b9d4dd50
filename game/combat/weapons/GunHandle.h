#pragma once

#include "engine/Engine.h"
#include "game/combat/WeaponType.h"
#include "sdk/foundation/framework/SingletonBehaviour.h"

#include <map>

namespace engine {
class RectTransform;
}

namespace game {

class GunBehaviour;

/// Holds the two guns. It is the one gate through which a release becomes a shot, swaps the guns, and decides after
/// each shot whether the aim stays open, the other gun takes over or the rounds have run out.
class GunHandle : public ZandrelGames::Nubrel::SingletonBehaviour<GunHandle> {
public:
    std::map<WeaponType, Ref<GunBehaviour>> WeaponDatas;
    /// Raised after every shot.
    Event<> PlayerShootAction;

    static void Describe(engine::Fields<GunHandle>& fields);

    GunBehaviour& SelectedGun() const;
    /// The rounds of both guns together.
    int GetTotalClip() const;

    void Shoot();
    /// Changes to the other gun: forced, at once; otherwise with its animation, and only while enemies are left.
    void SwitchGun(bool forceToSwitch);
    /// Re-arms both guns, and changes to the other if the selected one is empty.
    static void ReInitialize(bool applyUsedSniperAmmo, bool applyUsedRocketAmmo, bool retry);
    /// A shot's projectile is gone.
    void CheckClip();
    /// Enables the button that changes the gun if the other has rounds, and returns that.
    bool CheckChangeWeaponButtonState() const;
    /// Shows the selected gun's model alone.
    void ChangeWeaponObjectWithAnimation();

private:
    void Awake() override;
    void Start() override { InitializeWeapon(); }

    void InitializeWeapon();
    GunBehaviour& OtherGun() const;
    bool PassesShotGate() const;
    void HandOverToOtherGun();
    void PresentSelectedGun() const;
    void SlideAmmoPanel();

    /// The top bar's sliding panel, and where it rests.
    Ref<engine::RectTransform> m_bulletView;
    float m_bulletViewX = 0;
};

}  // namespace game
