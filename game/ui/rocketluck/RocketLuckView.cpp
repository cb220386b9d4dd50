/*
 * Draws the wheel and its prize panel and plays their sounds. It decides nothing itself: the view
 * model says which slot to light, what prize to show and when the buttons can be used. `Start`
 * registers the sounds with the audio manager that later plays them.
 */
#include "game/ui/rocketluck/RocketLuckView.h"

#include "engine/audio/AudioSource.h"
#include "game/flow/feedback/AudioManager.h"

namespace Views {
namespace {

using game::AudioManager;

constexpr Color kUndimmed{0, 0, 0, 0};
constexpr Color kDimmed{0, 0, 0, 200 / 255.0f};
constexpr float kDimSeconds = 0.3f;
constexpr float kPopSeconds = 0.2f;

}  // namespace

void RocketLuckView::Describe(engine::Fields<RocketLuckView>& fields) {
    fields.Extends<AnimatedView>();
    fields.Add("icons", &RocketLuckView::icons);
    fields.Add("rewardCounts", &RocketLuckView::rewardCounts);
    fields.Add("highLighters", &RocketLuckView::highLighters);
    fields.Add("panel", &RocketLuckView::panel);
    fields.Add("headerBG", &RocketLuckView::headerBG);
    fields.Add("startButton", &RocketLuckView::startButton);
    fields.Add("wonPanel", &RocketLuckView::wonPanel);
    fields.Add("wonPanelContainer", &RocketLuckView::wonPanelContainer);
    fields.Add("wonPanelIcon", &RocketLuckView::wonPanelIcon);
    fields.Add("wonPanelCount", &RocketLuckView::wonPanelCount);
    fields.Add("wonPanelCollectButton", &RocketLuckView::wonPanelCollectButton);
    fields.Add("wonPanelX2WithAd", &RocketLuckView::wonPanelX2WithAd);
    fields.Add("shakerSounds", &RocketLuckView::shakerSounds);
    fields.Add("wonSound", &RocketLuckView::wonSound);
}

void RocketLuckView::Start() {
    for (const Ref<engine::AudioSource> source : shakerSounds) AudioManager::Instance()->Register(source);
    AudioManager::Instance()->Register(wonSound);
}

void RocketLuckView::SetResponsive() {
    // Kept from the first call, as a later one would divide a height that is already stretched.
    if (!m_authoredPanelHeight) m_authoredPanelHeight = panel->SizeDelta().y;
    const float width = engine::RectTransform::LocalRectOf(*contentRoot).Size().x;
    // Never above 1, so a wide screen does not enlarge the panel. A width of 900 against a panel
    // of 1000 gives 0.9: an authored 1800 becomes 2000, which the scale brings back to 1800.
    const float scale = std::min(width / panel->Size().x, 1.0f);
    panel->Object().SetLocalScale(Vec3(scale));
    panel->SetSizeDelta({panel->SizeDelta().x, *m_authoredPanelHeight / scale});
    // Makes up for the scale in the same way: 1000 at 0.9 spans the 900.
    headerBG->SetExtent(engine::Orientation::Horizontal, width / scale);
}

void RocketLuckView::Highlight(int slot) const {
    for (int index = 0; index < std::ssize(highLighters); ++index) highLighters[index]->SetActive(index == slot);
}

void RocketLuckView::OpenWonPanel(const Asset<engine::Sprite>& icon, int coins) const {
    wonPanel->Object().SetActive(true);
    // The last opening left the colour dimmed, so the fade must start over from clear.
    wonPanel->SetColor(kUndimmed);
    engine::UiTweens::Tint(*wonPanel, kDimmed, kDimSeconds);
    wonPanelContainer->SetLocalScale(engine::kZero);
    engine::Tweens::Scale(*wonPanelContainer, engine::kOne, kPopSeconds);
    wonPanelIcon->SetSprite(icon);
    wonPanelCount->SetText(std::to_string(coins));
    // Paying hides both buttons, so each opening has to bring them back.
    ShowPrizeButtons(true);
    AudioManager::Instance()->Play(wonSound);
}

void RocketLuckView::ShowPrizeButtons(bool shown) const {
    wonPanelCollectButton->Object().SetActive(shown);
    wonPanelX2WithAd->Object().SetActive(shown);
}

void RocketLuckView::SetPrizeButtonsInteractable(bool interactable) const {
    wonPanelCollectButton->SetInteractable(interactable);
    wonPanelX2WithAd->SetInteractable(interactable);
}

void RocketLuckView::PlayTick(int turn) const {
    // With three sounds, turns 0 to 3 play 0, 1, 2, 0. The check for an empty list must stay ahead
    // of the remainder, which cannot divide by zero; a turn must not be negative.
    if (!shakerSounds.empty()) AudioManager::Instance()->Play(shakerSounds[turn % std::ssize(shakerSounds)]);
}

}  // namespace Views
