// Panels for trying the SDK's modules by hand, in scenes of their own.
#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Button;
class Toggle;
}  // namespace engine

namespace ZandrelGames::CrestelModule::Views {
class CrossPromoCard;
}

/// The ads panel. Its buttons are wired in its scene.
class OrvexTest : public engine::Component {
public:
    engine::Ref<engine::Button> LoadBannerButton;
    engine::Ref<engine::Button> ShowBannerButton;
    engine::Ref<engine::Button> HideBannerButton;
    engine::Ref<engine::Button> DestroyBannerButton;
    engine::Ref<engine::Button> LoadInterstitialButton;
    engine::Ref<engine::Button> ShowInterstitialButton;
    engine::Ref<engine::Button> LoadRewardedButton;
    engine::Ref<engine::Button> ShowRewardedButton;

    static void Describe(engine::Fields<OrvexTest>& fields);
};

/// One button for each kind of vibration, and whether the device can vibrate at all, as it was when the panel
/// started.
class VibratorTest : public engine::Component {
public:
    engine::Ref<engine::Button> SuccessPresetButton;
    engine::Ref<engine::Button> WarningPresetButton;
    engine::Ref<engine::Button> ErrorPresetButton;
    engine::Ref<engine::Button> SoftButton;
    engine::Ref<engine::Button> SelectionButton;
    engine::Ref<engine::Button> LightButton;
    engine::Ref<engine::Button> MediumButton;
    engine::Ref<engine::Button> RigidButton;
    engine::Ref<engine::Button> HeavyButton;
    engine::Ref<engine::Toggle> CanVibrate;

    static void Describe(engine::Fields<VibratorTest>& fields);

private:
    void Start() override;
};

namespace ZandrelGames::CrestelModule::LoadRandomPromoByButtonClickSample {

/// A promotion card that shows a random promotion each time it is enabled and each time its button is pressed.
class LoadRandomlyByButtonClick : public engine::Component {
public:
    engine::Ref<engine::Button> load;
    engine::Ref<Views::CrossPromoCard> card;

    static void Describe(engine::Fields<LoadRandomlyByButtonClick>& fields);

    void OnLoadClick();

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace ZandrelGames::CrestelModule::LoadRandomPromoByButtonClickSample
