/*
 * Plays the loot box screen from the model's subjects. `Bind` puts the widgets in their starting
 * state and subscribes; a change of `FillPercentage` then runs the gauge and, for a full box,
 * leads through `Reveal` and `ShowReward` to `OnChestOpened`. Buttons go straight to the model.
 * One value flows back: `ShowReward` writes the coin amount that the model pays after a video. The
 * animations started here run on unscaled time, so they don't depend on the game's time scale.
 */
#include "game/ui/lootbox/LootBoxViewModel.h"

#include "engine/ui/UiTweens.h"
#include "game/flow/feedback/LocalizationManager.h"
#include "game/flow/shop/ShopManager.h"
#include "game/ui/widgets/Pulse.h"
#include "sdk/ads/Orvex.h"

namespace ViewModels {
namespace {

using engine::Ease;
using engine::Tweens;
using game::LocalizationManager;

constexpr float kFillSeconds = 0.5f;
constexpr float kShrinkDelay = 0.4f;
constexpr float kTextSeconds = 0.2f;
constexpr float kChestMoveSeconds = 0.2f;
constexpr float kThumbnailSeconds = 1;
constexpr float kNoThanksSeconds = 0.1f;
constexpr float kShortestDelay = 0.1f;
constexpr float kFullWithin = 0.01f;
constexpr float kAdPulseScale = 1.2f;
constexpr Color kAdPulseTint{0.75f, 0.75f, 0.75f, 1};

// Rounds to the nearest whole number where a bare cast would cut off: 0.666 gives 67, not 66. An
// exact half goes to the even number by default, so 0.125 gives 12.
int Percent(float fill) {
    return static_cast<int>(std::nearbyint(fill * 100));
}

std::string Upper(std::string text) {
    return engine::ToUpper(text);
}

void ScaleTo(SceneObject& object, float scale, float seconds, Ease ease) {
    Tweens::Scale(object, engine::Vec3(scale), seconds).SetEase(ease).Unscaled();
}

}  // namespace

void LootBoxViewModel::Describe(engine::Fields<LootBoxViewModel>& fields) {
    fields.Extends<ViewModelBase>();
    fields.Add("noThanksButtonDelay", &LootBoxViewModel::noThanksButtonDelay);
    fields.Add("coinSprite", &LootBoxViewModel::coinSprite);
}

void LootBoxViewModel::Bind() {
    Views::LootBoxView& view = View();
    // Built at the first binding and kept for later ones, which only give it a new starting value.
    if (!m_progressAnimator) {
        m_progressAnimator.emplace(view.topTextView, kFillSeconds, [](int value) { return Format("{0:n0}%", value); });
    }
    Gauge().SetActive(true);
    view.shineEffect->SetActive(false);
    view.thumbnail->Object().SetActive(false);
    view.lootBox->Object().SetActive(true);
    // An earlier reveal scales both texts down to 0, so their size is restored along with clearing
    // them.
    for (engine::Text* text : {&*view.topTextView, &*view.costText}) {
        text->SetText("");
        text->Object().SetLocalScale(engine::kOne);
    }
    view.lootBoxImage->SetAnchoredPosition(view.lootBoxClosed->AnchoredPosition());
    // The number and the gauge start from the old progress, before the subscription below can
    // report the new one.
    m_progressAnimator->InitializeValue(Percent(Model().FillPercentage.Value()));
    LerpProgressFill(Model().FillPercentage.Value());

    const bool full = Model().ShowAdContainer.Value();
    view.adButtonsContainer->SetActive(full);
    view.defaultButtonsContainer->SetActive(!full);
    if (full) InitializeNoThanksButton();

    // The handlers hold this reference, so the model has to outlive the bindings.
    Models::LootBoxModel& model = Model();
    m_bindings += view.continueButton->OnClick().Add([&model] { model.Continue(); });
    m_bindings += view.simpleClaimButton->OnClick().Add([&model] { model.Continue(); });
    m_bindings += view.claimWithAdButton->OnClick().Add([&model] { model.ClaimWithAd(); });
    m_bindings += model.FillPercentage.Subscribe(this, &LootBoxViewModel::OnFillChanged);
    m_bindings += model.CanWatchAd.Subscribe(this, &LootBoxViewModel::OnCanWatchAdChanged);
    m_bindings += model.Locked.Subscribe([this](bool, bool locked) { View().ToggleScreenBlocker(locked); });
    auto& video = ZandrelGames::OrvexModule::Orvex::RewardedVideo();
    // Listening starts before `Load` is called, so that its outcome can't be missed.
    m_bindings +=
        video.LoadedStatusChanged.Add([&model, &video] { model.OnRewardedReadyStatusChanged(video.IsLoaded()); });
    if (!video.IsLoaded()) video.Load();
}

// The pulse loops forever and the delayed button waits on a routine, so both must be stopped here
// or they would go on after the screen is unbound.
void LootBoxViewModel::Unbind() {
    m_noThanks.Stop();
    StopAdButtonPulse();
    View().lootBox->Object().SetActive(false);
}

SceneObject& LootBoxViewModel::Gauge() const {
    // The fill's track goes with it.
    return *View().uiFillMask->Object().Parent();
}

void LootBoxViewModel::LerpProgressFill(float progress) {
    View().uiFillMask->SetFillAmount(progress);
}

// Each frame adds its share of the duration: with 0.5 seconds, a frame of 0.1 moves `t` by 0.2, so
// a run from 0.4 to 0.8 advances by 0.08. The loop ends without drawing `t` = 1, hence the last
// call, which sets the exact target.
engine::Routine LootBoxViewModel::AnimateFill(float duration, float from, float to) {
    for (float t = 0; t < 1; t += Time::RealDelta() / duration) {
        LerpProgressFill(from + std::clamp(t, 0.0f, 1.0f) * (to - from));
        co_await engine::NextFrame();
    }
    LerpProgressFill(to);
}

// Clears what an earlier opening may have left running, then picks one of three cases. A delay
// under 0.1 seconds shows the button at once, and a longer one reveals it later. For a reward
// already owned it stays hidden until `Reveal` switches it on.
void LootBoxViewModel::InitializeNoThanksButton() {
    SceneObject& button = View().simpleClaimButton->Object();
    Tweens::Kill(button);
    m_noThanks.Stop();
    if (noThanksButtonDelay < kShortestDelay) return button.SetActive(true);
    button.SetActive(false);
    if (!Model().rewardIsAlreadyUnlocked) m_noThanks = StartRoutine(RevealNoThanks(noThanksButtonDelay));
}

engine::Routine LootBoxViewModel::RevealNoThanks(float delay) {
    co_await engine::RealSeconds(delay);
    SceneObject& button = View().simpleClaimButton->Object();
    View().simpleClaimButtonText->SetText(LocalizationManager::GetLocalizationString("No Thanks"));
    // Scaled to 0 before it is switched on, so that it doesn't flash at full size before growing.
    button.SetLocalScale(engine::Vec3(0));
    button.SetActive(true);
    ScaleTo(button, 1, kNoThanksSeconds, Ease::OutBack);
}

// Unlike `OnFillChanged`, this also acts on the initial call, which gives the button its first
// state. The old pulse is stopped first, so repeated reports don't stack endless tweens on the
// same objects.
void LootBoxViewModel::OnCanWatchAdChanged(bool /*init*/, bool canWatch) {
    StopAdButtonPulse();
    engine::Button& button = *View().claimWithAdButton;
    if (canWatch) {
        engine::Image& face = *View().claimWithAdFace;
        face.SetColor(kAdPulseTint);
        Tweens::Scale(button.Object(), engine::Vec3(kAdPulseScale), Views::kPulseSeconds)
            .SetEase(Ease::InOutSine)
            .SetLoops(engine::Tween::kForever, engine::LoopType::Yoyo)
            .Unscaled();
        // Same length, easing and loop as the scaling, so the face is white when the button is
        // largest.
        engine::UiTweens::Tint(face, engine::kWhite, Views::kPulseSeconds)
            .SetEase(Ease::InOutSine)
            .SetLoops(engine::Tween::kForever, engine::LoopType::Yoyo)
            .Unscaled();
    }
    button.SetInteractable(canWatch);
}

// Puts back colour and size too, since a killed tween leaves its target wherever it was.
void LootBoxViewModel::StopAdButtonPulse() {
    engine::Button& button = *View().claimWithAdButton;
    engine::Image& face = *View().claimWithAdFace;
    Tweens::Kill(button.Object());
    Tweens::Kill(face);
    face.SetColor(engine::kWhite);
    button.Object().SetLocalScale(engine::kOne);
}

void LootBoxViewModel::OnFillChanged(bool init, float value) {
    if (init) return;
    // The start is read from the number shown, before `UpdateValue` sends that number on to the
    // new value.
    StartRoutine(AnimateFill(kFillSeconds, static_cast<float>(m_progressAnimator->Value()) / 100, value));
    m_progressAnimator->UpdateValue(Percent(value));
    // Less strict than the model's own test for a full box: 0.995 goes on to the reveal, 0.98
    // stops here.
    if (std::abs(value - 1) >= kFullWithin) return;
    SceneObject& top = View().topTextView->Object();
    // The shrinking starts at 0.4 seconds and takes 0.2, so it overlaps the end of the 0.5 second
    // fill, and `Reveal` follows at about 0.6.
    Tweens::Scale(top, engine::Vec3(0), kTextSeconds)
        .SetDelay(kShrinkDelay)
        .SetEase(Ease::InBack)
        .Unscaled()
        .OnComplete(engine::WhileAlive(*this, [this] { Reveal(); }));
}

// Swaps the gauge for the reward while the top text is scaled to 0, so the change of wording isn't
// seen. If the shop has no entry with that id, texts and picture keep what they had and no coin
// amount is set.
void LootBoxViewModel::Reveal() {
    Views::LootBoxView& view = View();
    Gauge().SetActive(false);
    // The reward's worth comes up with its name, once the chest is open.
    view.costText->Object().SetLocalScale(engine::Vec3(0));
    const game::ShopManager::Entries found =
        game::ShopManager::Instance()->Search([id = Model().RewardId.Value()](const Models::ShopItemModel& entry) {
            return entry.item && entry.item->id == id;
        });
    if (!found.empty()) ShowReward(*found.front());
    view.claimWithAdButton->Object().SetActive(true);
    view.simpleClaimButton->Object().SetActive(true);
    view.simpleClaimButtonText->SetText(LocalizationManager::GetLocalizationString("No Thanks"));
    // Stays on until the picture has finished rising, where `OnChestOpened` lifts it.
    view.ToggleScreenBlocker(true);
    engine::UiTweens::AnchoredMove(*view.lootBoxImage, view.lootBoxOpened->AnchoredPosition(), kChestMoveSeconds)
        .SetEase(Ease::OutSine)
        .Unscaled();
    view.lootBox->Open(engine::WhileAlive(*this, [this] { OnChestOpened(); }));
}

void LootBoxViewModel::ShowReward(const Models::ShopItemModel& entry) {
    Views::LootBoxView& view = View();
    if (Model().rewardIsAlreadyUnlocked) {
        // The model pays this amount after the video. It has to be set before the player can
        // claim, as `Open` has put it back to 0.
        Model().rewardedCoinAmount = entry.cost;
        view.thumbnail->SetSprite(coinSprite);
        view.topTextView->SetText(
            Format("{0} {1}", entry.cost, Upper(LocalizationManager::GetLocalizationWordByWord("COIN"))));
        view.costText->SetText("");
        return;
    }
    view.thumbnail->SetSprite(entry.item->getSprite());
    // Upper case is applied twice: to the title used for the lookup, and to the translation that
    // comes back.
    const std::string title = Upper(LocalizationManager::GetLocalizationWordByWord(Upper(entry.item->title)));
    // Coins are shown by quantity, and a price in coins would say nothing about them, so that line
    // is left blank. Other items show their name with the shop price under it.
    if (dynamic_cast<const Models::CoinItem*>(entry.item.get())) {
        view.topTextView->SetText(Format("{0} {1}", Model().RewardQuantity.Value(), title));
        view.costText->SetText("");
    } else {
        view.topTextView->SetText(title);
        view.costText->SetText(Format("{0} {1}", entry.cost, LocalizationManager::GetLocalizationString("COIN")));
    }
}

// Brings back the texts that were shrunk and lets the picture grow while it rises. Its place and
// scale are set before it is switched on, so it first appears at the starting point and not where
// the last reveal left it.
void LootBoxViewModel::OnChestOpened() {
    Views::LootBoxView& view = View();
    ScaleTo(view.topTextView->Object(), 1, kTextSeconds, Ease::OutBack);
    ScaleTo(view.costText->Object(), 1, kTextSeconds, Ease::OutBack);
    SceneObject& picture = view.thumbnail->Object();
    auto& place = *picture.GetComponent<engine::RectTransform>();
    place.SetAnchoredPosition(view.thumbnailStart->AnchoredPosition());
    picture.SetLocalScale(engine::Vec3(0));
    picture.SetActive(true);
    ScaleTo(picture, 1, kThumbnailSeconds, Ease::OutBack);
    engine::UiTweens::AnchoredMove(place, view.thumbnailEnd->AnchoredPosition(), kThumbnailSeconds)
        .SetEase(Ease::OutSine)
        .Unscaled()
        .OnComplete(engine::WhileAlive(*this, [this] {
            View().shineEffect->SetActive(true);
            View().ToggleScreenBlocker(false);
        }));
}

}  // namespace ViewModels
