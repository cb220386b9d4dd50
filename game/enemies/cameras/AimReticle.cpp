/*
 * Moves the four corners of the crosshair and colours its parts. Awake records where the layout
 * put the corners, and Update places them from those records and the current spread, never from
 * where they stand, so the offsets cannot add up.
 */
#include "game/enemies/cameras/AimReticle.h"

#include "engine/ui/graphics/Image.h"
#include "engine/ui/layout/RectTransform.h"

namespace game {
namespace {

/// The spread dies away as e to the minus this many times the seconds: most of it is gone in about half a second.
constexpr float kClosingRate = 4;

engine::RectTransform& Place(const Ref<engine::Image>& corner) {
    return *corner->GetComponent<engine::RectTransform>();
}

}  // namespace

void AimReticle::Describe(engine::Fields<AimReticle>& fields) {
    fields.Add("BLeft", &AimReticle::BLeft);
    fields.Add("BRight", &AimReticle::BRight);
    fields.Add("TLeft", &AimReticle::TLeft);
    fields.Add("TRight", &AimReticle::TRight);
    fields.Add("AimTargetReticle", &AimReticle::AimTargetReticle);
    fields.Add("showCrosshairRectangle", &AimReticle::showCrosshairRectangle);
}

void AimReticle::Awake() {
    for (std::size_t corner = 0; corner < Corners().size(); ++corner) {
        m_restingCorners[corner] = Place(Corners()[corner]).AnchoredPosition();
    }
}

void AimReticle::Update() {
    // Measured in real time, so the frame closes equally fast in slow motion. A spread of 60 falls
    // to about 8 in half a second, as e to the minus 2 is about 0.14.
    m_CurrentRadius *= std::exp(-kClosingRate * Time::RealDelta());
    for (std::size_t corner = 0; corner < Corners().size(); ++corner) {
        const Vec2 resting = m_restingCorners[corner];
        // The sign of each coordinate points outwards from the centre: a corner resting at (-20,
        // 20) with a spread of 10 stands at (-30, 30).
        Place(Corners()[corner]).SetAnchoredPosition(resting + glm::sign(resting) * m_CurrentRadius);
    }
}

void AimReticle::CrossHairControl(bool type) {
    const Color color = type ? FocusColor() : engine::kWhite;
    // Read before the loop changes what is active, so a frame that is switched on or off here
    // changes the colouring from the next call on.
    const bool framed = TLeft->Object().IsActiveSelf();
    AimTargetReticle->SetColor(framed ? engine::kWhite : color);
    for (const Ref<engine::Image> corner : Corners()) {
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
