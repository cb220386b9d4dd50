#pragma once

#include "engine/Engine.h"
#include "sdk/foundation/framework/lifecycle/InitializationResult.h"
#include "sdk/services/crosspromo/models/CrossPromoData.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace ZandrelGames::CrestelModule::Views {

class CrossPromoImageView;
class CrossPromoVideoView;

/// Shows one promo, as an image or a looping video, for as long as the module is ready. Each choice of a promo sends
/// one impression, once there is something to see.
class CrossPromoCard : public engine::Component {
public:
    /// Hidden while there is nothing to show.
    Ref<SceneObject> content;
    Ref<CrossPromoImageView> image;
    Ref<CrossPromoVideoView> video;
    Ref<engine::Text> titleText;
    Ref<engine::Button> button;
    Models::Resolution resolution = Models::Resolution::HighResolution;
    /// Wait for `Load`, instead of loading when enabled.
    bool loadManually = false;
    bool showPinnedPromo = false;
    bool playVideo = false;
    /// The id of the promo to show; a random one when blank.
    std::string promoMap;

    static void Describe(engine::Fields<CrossPromoCard>& fields);

    /// Makes a manual card choose anew. Any other already follows the module, and is left as it is.
    void Load();

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override { Unload(); }

    void FollowModule();
    void OnCrestelInitializationStateChanged(bool init, Nubrel::InitializationResult state);
    std::optional<Models::CrossPromo> ChoosePromo() const;
    void InternalLoad();
    engine::Routine DownloadVideoAndPlay();
    void ShowContent();
    void ReleaseMedia();
    void Unload();
    void OnButtonClick();

    std::optional<Models::CrossPromo> m_crossPromo;
    engine::Subscription m_moduleState;
    engine::RoutineHandle m_download;
    bool m_showVideo = false;
    bool m_sentImpression = false;
};

}  // namespace ZandrelGames::CrestelModule::Views
