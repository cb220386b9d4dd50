/*
 * Draws one pin with its dots and runs the ring around it. The methods are const because they
 * change the scene objects referred to, not the struct. Growing and shrinking act on the same
 * ring, so each first kills the tween that the other may have left.
 */
#include "game/ui/map/PinTrail.h"

#include "engine/tween/Tweens.h"
#include "game/flow/feedback/VibrationManager.h"
#include "game/flow/progress/LootBoxManager.h"

namespace Views {
namespace {

using engine::Ease;
using engine::Tweens;

constexpr float kGrowSeconds = 0.25f;
constexpr float kPulseSeconds = 0.5f;
constexpr float kPulseScale = 1.2f;

}  // namespace

void PinTrail::Describe(engine::Fields<PinTrail>& fields) {
    fields.Add("scroll", &PinTrail::scroll);
    fields.Add("highlight", &PinTrail::highlight);
    fields.Add("pinView", &PinTrail::pinView);
    fields.Add("indicators", &PinTrail::indicators);
}

void PinTrail::SetVisible(bool visible) const {
    pinView->Object().SetActive(visible);
    for (const Ref<OnOffIndicator>& dot : indicators) dot->Object().SetActive(visible);
}

void PinTrail::ShowLevel(int number, bool passed) const {
    pinView->SetPinText(std::to_string(number));
    // A passed level's box is shown as collected.
    pinView->SetLootBoxLevel(game::LootBoxManager::Instance()->HasLootBox(number), passed);
    pinView->SetState(passed);
}

void PinTrail::LightDots(bool lit) const {
    for (const Ref<OnOffIndicator>& dot : indicators) dot->SetState(lit);
}

void PinTrail::ShowHighlight() const {
    highlight->SetActive(true);
    highlight->SetLocalScale(engine::kOne);
}

void PinTrail::PulseHighlight() const {
    // A shrink left running would switch the ring off when it completes.
    Tweens::Kill(*highlight);
    highlight->SetActive(true);
    // The callback holds its own reference to the ring and does not need the `PinTrail`. The pulse
    // swings between 1 and 1.2, half a second each way, until it is killed.
    Tweens::Scale(*highlight, engine::kOne, kGrowSeconds).SetEase(Ease::OutBack).OnComplete([ring = highlight] {
        Tweens::Scale(*ring, Vec3(kPulseScale), kPulseSeconds)
            .SetEase(Ease::InOutSine)
            .SetLoops(engine::Tween::kForever, engine::LoopType::Yoyo);
        game::VibrationManager::Haptic(game::VibrationType::Rigid);
    });
}

void PinTrail::ShrinkHighlight() const {
    Tweens::Kill(*highlight);
    Tweens::Scale(*highlight, engine::kZero, kGrowSeconds).SetEase(Ease::InBack).OnComplete([ring = highlight] {
        ring->SetActive(false);
    });
}

}  // namespace Views
