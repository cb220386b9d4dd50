/*
 * Runs a multiplier game in which a cursor sweeps back and forth over five zones and the zone
 * where it stops sets the reward. BeginSweep resets everything and starts the endless sweep;
 * SpinComplete stops it, stores the zone's Spin and multiplier, and leaves only the chosen label
 * lit. Lookup, colours and positions all come from the table that Zones builds.
 */
#include "game/ui/victory/GamblingController.h"

#include "engine/ui/Ui.h"

#include <limits>

namespace Views {
namespace {

constexpr float kCursorEnd = 100;
constexpr Color kOrange{1, 0.49019608f, 0, 1};
constexpr Color kYellow{1, 0.92156863f, 0.015686275f, 1};
constexpr Color kGreen{0, 1, 0, 1};
constexpr Color kGrey{0.5f, 0.5f, 0.5f, 1};
/// The last zone reaches past the cursor's end, which it includes.
constexpr float kBeyondTheCursor = std::numeric_limits<float>::infinity();
constexpr float kInnerLabelX = 165;
constexpr float kOuterLabelX = 320;
constexpr float kLabelY = 10;
constexpr float kPunchSeconds = 1;
constexpr int kPunchesForBestZone = 3;

// Reparents only on a real change, and keeps the label's pose relative to its parent.
void ShowLabel(SceneObject& label, Ref<SceneObject> parent, Color color) {
    if (label.Parent() != parent) label.SetParent(parent, engine::Keep::LocalPose);
    label.GetComponent<engine::Image>()->SetColor(color);
}

}  // namespace

void GamblingController::Describe(engine::Fields<GamblingController>& fields) {
    fields.Add("fakeObject", &GamblingController::fakeObject);
    fields.Add("rootObject", &GamblingController::rootObject);
    fields.Add("x2L_img", &GamblingController::x2L_img);
    fields.Add("x25L_img", &GamblingController::x25L_img);
    fields.Add("x3_img", &GamblingController::x3_img);
    fields.Add("x25R_img", &GamblingController::x25R_img);
    fields.Add("x2R_img", &GamblingController::x2R_img);
    fields.Add("mainCursor", &GamblingController::mainCursor);
    fields.Add("x2_LbetweenValue", &GamblingController::x2_LbetweenValue);
    fields.Add("x25_LbetweenValue", &GamblingController::x25_LbetweenValue);
    fields.Add("x3_betweenValue", &GamblingController::x3_betweenValue);
    fields.Add("x25_RbetweenValue", &GamblingController::x25_RbetweenValue);
    fields.Add("speedSpin", &GamblingController::speedSpin);
}

// Each zone runs from the previous one's end up to its own. The four bounds taken from fields must
// rise from left to right, because SpinComplete searches them as a sorted list.
std::array<GamblingController::Zone, 5> GamblingController::Zones() const {
    return {{
        {Spin::x2L, x2L_img, kLeastMultiplier, kOrange, {-kOuterLabelX, kLabelY}, static_cast<float>(x2_LbetweenValue)},
        {Spin::x25L, x25L_img, 2.5f, kYellow, {-kInnerLabelX, kLabelY}, static_cast<float>(x25_LbetweenValue)},
        {Spin::x3, x3_img, 3, kGreen, {0, kLabelY}, static_cast<float>(x3_betweenValue)},
        {Spin::x25R, x25R_img, 2.5f, kYellow, {kInnerLabelX, kLabelY}, static_cast<float>(x25_RbetweenValue)},
        {Spin::x2R, x2R_img, kLeastMultiplier, kOrange, {kOuterLabelX, kLabelY}, kBeyondTheCursor},
    }};
}

void GamblingController::BeginSweep() {
    // Kills an earlier sweep before m_sweep is overwritten, and puts the cursor at 0 so that the
    // new one covers the full range.
    ResetMachine();
    m_sweep = engine::UiTweens::Slide(*mainCursor, kCursorEnd, speedSpin)
                  .SetEase(engine::Ease::Linear)
                  .SetLoops(engine::Tween::kForever, engine::LoopType::Yoyo)
                  .Unscaled();
}

void GamblingController::SpinComplete() {
    m_sweep.Kill();
    // Kept in a local because `chosen` refers into it.
    const auto zones = Zones();
    // Finds the first end strictly above the cursor. With ends at 20, 40, 60 and 80, a cursor at
    // 40 lands in the third zone, and one at 100 in the last, whose infinite end means the search
    // finds a zone.
    const Zone& chosen = *std::ranges::upper_bound(zones, mainCursor->GetValue(), {}, &Zone::end);
    selectRewardCount = chosen.spin;
    rewardCount = chosen.multiplier;

    // Greys every label and resets its scale first; done after the next lines, it would undo the
    // highlight and kill the punch.
    RewardUIColorControl(false);
    ShowLabel(*chosen.label, rootObject, kGreen);
    engine::Tweens::PunchScale(*chosen.label, engine::kOne, kPunchSeconds, 1)
        .SetLoops(chosen.spin == Spin::x3 ? kPunchesForBestZone : 1)
        .Unscaled();
}

void GamblingController::ResetMachine() {
    m_sweep.Kill();
    mainCursor->SetValue(0);
    selectRewardCount = Spin::none;
    rewardCount = kLeastMultiplier;
    RewardUIColorControl(true);
    // Positions come last, once the labels are back under rootObject, since an anchored position
    // is relative to the parent.
    for (const Zone& zone : Zones()) engine::RectTransform::Of(*zone.label).SetAnchoredPosition(zone.place);
}

void GamblingController::RewardUIColorControl(bool lit) {
    for (const Zone& zone : Zones()) {
        // A punch still running would go on writing the scale, so it is killed before the scale is
        // reset.
        engine::Tweens::Kill(*zone.label);
        zone.label->SetLocalScale(engine::kOne);
        ShowLabel(*zone.label, lit ? rootObject : fakeObject, lit ? zone.color : kGrey);
    }
}

}  // namespace Views
