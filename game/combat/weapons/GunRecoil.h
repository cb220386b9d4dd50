#pragma once

#include "engine/Engine.h"
#include "game/flow/utilities/Latest.h"

namespace game {

/// A spring that kicks a weapon's model back and lets it settle.
class GunRecoil : public engine::Component {
public:
    /// The model. It stands between this object's own place and the recoil, the nearer the larger `PositionDampTime`.
    Ref<SceneObject> RecoilPositionTranform;
    float PositionDampTime = 0;
    /// The rate of the return, per second.
    float Recoil = 0;
    /// A kick goes up to X and Y to either side, and exactly Z.
    Vec3 RecoilKickBack = engine::kZero;
    /// The offset at rest, and now.
    Vec3 CurrentRecoil1 = engine::kZero;
    Vec3 CurrentRecoil = engine::kZero;

    static void Describe(engine::Fields<GunRecoil>& fields);

    static Ref<GunRecoil> recoil() { return Latest<GunRecoil>::Get(); }

    void Fire();

private:
    void Awake() override { Latest<GunRecoil>::Set(this); }
    void FixedUpdate() override;
};

}  // namespace game
