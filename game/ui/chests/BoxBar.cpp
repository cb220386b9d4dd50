/*
 * Adds up percentages and lets the bar's fill glide towards the total each frame. At 99 percent
 * the box replaces the bar's image, total and fill return to zero, and Update rests until GetValue
 * is called again.
 */
#include "game/ui/chests/BoxBar.h"

namespace Views {
namespace {

constexpr float kStartPercent = 25;
constexpr float kFullPercent = 100;
/// The bar only ever approaches its target.
constexpr float kFullEnough = 0.99f;

}  // namespace

void BoxBar::Describe(engine::Fields<BoxBar>& fields) {
    fields.Add("Bar", &BoxBar::Bar);
    fields.Add("OpenBox", &BoxBar::OpenBox);
    fields.Add("percentText", &BoxBar::percentText);
    fields.Add("lerpSpeed", &BoxBar::lerpSpeed);
    fields.Operation("GetValue", &BoxBar::GetValue);
}

void BoxBar::Start() {
    GetValue(kStartPercent);
}

void BoxBar::GetValue(float percent) {
    m_percent += percent;
    SetOpen(false);
}

void BoxBar::Update() {
    if (m_isOpen) return;
    percentText->SetText(Format("%{0:F0}", Bar->FillAmount() * kFullPercent));
    // At speed 1 and a frame of 0.02 s, a fill of 0 heading for 0.25 moves to 0.005.
    Bar->SetFillAmount(engine::Lerp(Bar->FillAmount(), m_percent / kFullPercent, Time::Delta() * lerpSpeed));
    if (Bar->FillAmount() < kFullEnough) return;
    // Percent beyond 100 is dropped, not carried into the next box.
    m_percent = 0;
    Bar->SetFillAmount(0);
    SetOpen(true);
}

void BoxBar::SetOpen(bool isOpen) {
    m_isOpen = isOpen;
    OpenBox->SetActive(isOpen);
    percentText->Object().SetActive(!isOpen);
    GetComponent<engine::Image>()->SetEnabled(!isOpen);
}

}  // namespace Views
