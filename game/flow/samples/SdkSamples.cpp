/*
 * Drives three panels for trying ads, vibration and cross promotion. The vibration panel hooks up
 * its buttons once, in Start, while the promotion panel adds its handler when enabled and removes
 * it when disabled. The ads panel only registers its button fields here. Empty references are
 * skipped, so a panel works with some of its widgets left out.
 */
#include "game/flow/samples/SdkSamples.h"

#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Toggle.h"
#include "sdk/services/crosspromo/views/CrossPromoCard.h"
#include "sdk/services/haptics/Vibrator.h"

namespace {

using ZandrelGames::VibrationModule::VibrationPreset;
using ZandrelGames::VibrationModule::VibrationType;
using ZandrelGames::VibrationModule::Vibrator;

// Does nothing for an empty button, which spares Start a check for each of its nine.
void OnClick(const engine::Ref<engine::Button>& button, engine::Action action) {
    if (button) button->OnClick().Add(std::move(action));
}

}  // namespace

void OrvexTest::Describe(engine::Fields<OrvexTest>& fields) {
    fields.Add("LoadBannerButton", &OrvexTest::LoadBannerButton);
    fields.Add("ShowBannerButton", &OrvexTest::ShowBannerButton);
    fields.Add("HideBannerButton", &OrvexTest::HideBannerButton);
    fields.Add("DestroyBannerButton", &OrvexTest::DestroyBannerButton);
    fields.Add("LoadInterstitialButton", &OrvexTest::LoadInterstitialButton);
    fields.Add("ShowInterstitialButton", &OrvexTest::ShowInterstitialButton);
    fields.Add("LoadRewardedButton", &OrvexTest::LoadRewardedButton);
    fields.Add("ShowRewardedButton", &OrvexTest::ShowRewardedButton);
}

void VibratorTest::Describe(engine::Fields<VibratorTest>& fields) {
    fields.Add("SuccessPresetButton", &VibratorTest::SuccessPresetButton);
    fields.Add("WarningPresetButton", &VibratorTest::WarningPresetButton);
    fields.Add("ErrorPresetButton", &VibratorTest::ErrorPresetButton);
    fields.Add("SoftButton", &VibratorTest::SoftButton);
    fields.Add("SelectionButton", &VibratorTest::SelectionButton);
    fields.Add("LightButton", &VibratorTest::LightButton);
    fields.Add("MediumButton", &VibratorTest::MediumButton);
    fields.Add("RigidButton", &VibratorTest::RigidButton);
    fields.Add("HeavyButton", &VibratorTest::HeavyButton);
    fields.Add("CanVibrate", &VibratorTest::CanVibrate);
}

void VibratorTest::Start() {
    Vibrator& haptics = Vibrator::Instance();
    // Leaves a vibrator that was already started elsewhere as it is. This comes first because
    // CanVibrate is asked at the end of this method.
    if (haptics.State().Value() == ZandrelGames::InitializationResult::NotInitialized) haptics.Initialize();
    // Both helpers return a closure that holds its own copy of kind, so it stays valid after Start
    // has returned. For example, preset(VibrationPreset::Success) gives an action that plays the
    // Success preset on each click.
    const auto preset = [](VibrationPreset kind) { return [kind] { Vibrator::VibratePreset(kind); }; };
    const auto single = [](VibrationType kind) { return [kind] { Vibrator::Vibrate(kind); }; };
    OnClick(SuccessPresetButton, preset(VibrationPreset::Success));
    OnClick(WarningPresetButton, preset(VibrationPreset::Warning));
    OnClick(ErrorPresetButton, preset(VibrationPreset::Error));
    OnClick(SoftButton, single(VibrationType::Soft));
    OnClick(SelectionButton, single(VibrationType::Selection));
    OnClick(LightButton, single(VibrationType::Light));
    OnClick(MediumButton, single(VibrationType::Medium));
    OnClick(RigidButton, single(VibrationType::Rigid));
    OnClick(HeavyButton, single(VibrationType::Heavy));
    // Only displays the answer; this method attaches no handler to the toggle.
    if (CanVibrate) CanVibrate->SetOn(Vibrator::CanVibrate());
}

namespace ZandrelGames::CrestelModule::LoadRandomPromoByButtonClickSample {

void LoadRandomlyByButtonClick::Describe(engine::Fields<LoadRandomlyByButtonClick>& fields) {
    fields.Add("load", &LoadRandomlyByButtonClick::load);
    fields.Add("card", &LoadRandomlyByButtonClick::card);
}

void LoadRandomlyByButtonClick::OnEnable() {
    if (card) {
        // Both settings must be in place before Load, so that it starts with no pinned promotion
        // and an empty promoMap. OnLoadClick calls Load alone and relies on what was set here.
        card->showPinnedPromo = false;
        card->promoMap.clear();
        card->Load();
    }
    // Matched by the Remove in OnDisable, which names the same object and method. Without that
    // removal, a panel enabled twice could load twice for one click.
    if (load) load->OnClick().Add(this, &LoadRandomlyByButtonClick::OnLoadClick);
}

void LoadRandomlyByButtonClick::OnDisable() {
    if (load) load->OnClick().Remove(this, &LoadRandomlyByButtonClick::OnLoadClick);
}

void LoadRandomlyByButtonClick::OnLoadClick() {
    if (card) card->Load();
}

}  // namespace ZandrelGames::CrestelModule::LoadRandomPromoByButtonClickSample
