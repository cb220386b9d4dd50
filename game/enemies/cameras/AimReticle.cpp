#include "game/enemies/cameras/AimReticle.h"

#include "engine/ui/graphics/Image.h"

namespace game {

void AimReticle::Describe(engine::Fields<AimReticle>& fields) {
    fields.Add("BLeft", &AimReticle::BLeft);
    fields.Add("BRight", &AimReticle::BRight);
    fields.Add("TLeft", &AimReticle::TLeft);
    fields.Add("TRight", &AimReticle::TRight);
    fields.Add("AimTargetReticle", &AimReticle::AimTargetReticle);
    fields.Add("showCrosshairRectangle", &AimReticle::showCrosshairRectangle);
}

void AimReticle::CrossHairControl(bool type) {
    const Color color = type ? FocusColor() : engine::kWhite;
    const bool framed = TLeft->Object().IsActiveSelf();
    AimTargetReticle->SetColor(framed ? engine::kWhite : color);
    for (const Ref<engine::Image> corner : {BLeft, BRight, TLeft, TRight}) {
        if (framed) corner->SetColor(color);
        corner->Object().SetActive(showCrosshairRectangle);
    }
}

Color AimReticle::FocusColor() const {
    switch (crossHairFocus) {
        case CrossFocusState::Explosion: return kExplosiveColor;
        case CrossFocusState::Ally: return engine::kWhite;
        default: return kTargetColor;
    }
}

}  // namespace game
