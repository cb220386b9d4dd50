/*
 * Fire adds a partly random kick to CurrentRecoil; each fixed step eases that offset back toward
 * CurrentRecoil1 and places the model between this object's position and the offset.
 */
#include "game/combat/weapons/GunRecoil.h"

namespace game {
namespace {

/// Blends the direction along an arc and the length in a line.
Vec3 BlendOnArc(Vec3 from, Vec3 to, float t) {
    const Vec3 start = engine::Normalized(from);
    const Vec3 end = engine::Normalized(to);
    // A zero vector has no direction to turn from or to, so the blend goes straight.
    if (start == engine::kZero || end == engine::kZero) return engine::Lerp(from, to, t);
    const Quat turn = engine::Slerp(engine::kIdentity, engine::FromToRotation(start, end), engine::Clamp01(t));
    return turn * start * engine::Lerp(glm::length(from), glm::length(to), t);
}

}  // namespace

void GunRecoil::Describe(engine::Fields<GunRecoil>& fields) {
    fields.Add("RecoilPositionTranform", &GunRecoil::RecoilPositionTranform);
    fields.Add("PositionDampTime", &GunRecoil::PositionDampTime);
    fields.Add("Recoil", &GunRecoil::Recoil);
    fields.Add("RecoilKickBack", &GunRecoil::RecoilKickBack);
    fields.Add("CurrentRecoil1", &GunRecoil::CurrentRecoil1);
    fields.Operation("Fire", &GunRecoil::Fire);
}

void GunRecoil::Fire() {
    // Kicks add up, so quick shots push the offset further out.
    CurrentRecoil += Vec3{Random::Range(-RecoilKickBack.x, RecoilKickBack.x),
                          Random::Range(-RecoilKickBack.y, RecoilKickBack.y), RecoilKickBack.z};
}

void GunRecoil::FixedUpdate() {
    CurrentRecoil = engine::Lerp(CurrentRecoil, CurrentRecoil1, Recoil * Time::Delta());
    if (!RecoilPositionTranform) return;
    // The blend starts from this object's place, not the model's last one, so the model doesn't
    // creep closer step by step.
    RecoilPositionTranform->SetLocalPosition(
        BlendOnArc(Object().LocalPosition(), CurrentRecoil, PositionDampTime * Time::Delta()));
}

}  // namespace game
