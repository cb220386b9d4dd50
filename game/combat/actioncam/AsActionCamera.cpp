#include "game/combat/actioncam/AsActionCamera.h"

#include "game/combat/projectile/AsBullet.h"
#include "game/combat/receivers/AsBulletHiter.h"

namespace game {

void AsActionPreset::Shoot(SceneObject& projectile) {
    if (!ActionCam) return;
    ActionCam->CurrentBullet = projectile;
    ActionCam->BaseDistance = BaseDistance;
}

void AsActionPreset::FirstDetected(AsBullet& projectile, AsBulletHiter& receiver, Vec3 /*point*/) {
    if (!ActionCam) return;
    ActionCam->Detected = true;
    ActionCam->BaseDistance = BaseDistance;
    ActionCam->ObjectLookAtRoot = receiver.RootObject;
    ActionCam->TargetShouldHit = receiver.Object();
    ActionCam->PositionFirstDetect = projectile.Object().Position();
}

Ref<AsActionPreset> AsActionCamera::GetPresets() {
    if (ActionPresets.empty()) return {};
    const Ref<AsActionPreset> drawn = Random::Pick(ActionPresets);
    if (RandomIndex) return drawn;
    if (PresetIndex >= 0 && PresetIndex < std::ssize(ActionPresets)) return ActionPresets[PresetIndex];
    PresetIndex = 0;
    return drawn;
}

}  // namespace game
