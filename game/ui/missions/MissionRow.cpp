/*
 * Writes a mission's numbers into its row and, once the target is reached, plays the effect and
 * shakes the video button and its badge. `Show` may be called repeatedly, as `AnimControl` ends
 * the old effects before it starts new ones.
 */
#include "game/ui/missions/MissionRow.h"

#include "engine/particles/ParticleSystem.h"
#include "game/flow/feedback/LocalizationManager.h"

namespace Views {
namespace {

constexpr float kJiggleSeconds = 1;
constexpr float kButtonJiggle = 3;
constexpr float kBadgeJiggle = 5;

/// Nudges the element again and again. Killing the tween puts it back.
void Jiggle(Ref<engine::RectTransform> element, float reach) {
    // The swing fades as t grows: with a reach of 3 the offset is 2.25 at t = 0.25 and -0.75 at t
    // = 0.75. It is 0 at both ends, so the loops join without a jump.
    const auto place = [element, reach, rest = element->AnchoredPosition()](float t) {
        element->SetAnchoredPosition(rest + reach * std::sin(2 * engine::kPi * t) * (1 - t));
    };
    engine::Tweens::Between(element, 0.0f, 1.0f, kJiggleSeconds, place)
        .SetLoops(engine::Tween::kForever)
        .Unscaled()
        .OnKill([place] { place(0); });
}

}  // namespace

void MissionRow::Describe(engine::Fields<MissionRow>& fields) {
    fields.Add("currentValue", &MissionRow::currentValue);
    fields.Add("maxValue", &MissionRow::maxValue);
    fields.Add("progress", &MissionRow::progress);
    fields.Add("rewardValue", &MissionRow::rewardValue);
    fields.Add("fx", &MissionRow::fx);
    fields.Add("adButton", &MissionRow::adButton);
    fields.Add("adBadge", &MissionRow::adBadge);
}

void MissionRow::Show(const Models::MissionTrack& track) const {
    const std::string coins = game::LocalizationManager::GetLocalizationString("COIN");
    currentValue->SetText(std::to_string(track.counter()));
    maxValue->SetText(std::to_string(track.target()));
    progress->SetFillAmount(static_cast<float>(track.counter()) / static_cast<float>(track.target()));
    rewardValue->SetText(Format("+{0} {1}", track.RewardText(), coins));
    AnimControl(track.IsDone());
}

void MissionRow::AnimControl(bool claimable) const {
    fx->Stop();
    // Killing comes before `Jiggle` reads the rest position; read in mid-swing, it would let the
    // element drift with each refresh.
    engine::Tweens::Kill(*adButton);
    engine::Tweens::Kill(*adBadge);
    if (!claimable) return;
    fx->Play();
    Jiggle(adButton, kButtonJiggle);
    Jiggle(adBadge, kBadgeJiggle);
}

}  // namespace Views
