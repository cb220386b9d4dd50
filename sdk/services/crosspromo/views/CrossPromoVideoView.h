#pragma once

#include "engine/Engine.h"
#include "sdk/services/crosspromo/models/CrossPromoData.h"

namespace engine {
class RawImage;
class Texture;
class VideoPlayer;
}  // namespace engine

namespace ZandrelGames::CrestelModule::Views {

/// Loops a promo's video. It and its player belong on an object that stays active while the card's content is hidden.
class CrossPromoVideoView : public engine::Component {
public:
    Event<> VideoReady;
    Event<const std::string&> VideoError;

    Ref<engine::RawImage> image;
    Ref<engine::VideoPlayer> videoPlayer;

    static void Describe(engine::Fields<CrossPromoVideoView>& fields);

    /// Plays the downloaded video, or else the packaged one if that is allowed. False when there is neither.
    bool LoadVideo(const Models::CrossPromo& promo);
    void PrepareAndPlayVideo();
    void Stop();
    engine::Routine DownloadPrepareAndPlayRoutine(Models::CrossPromo promo);

private:
    void Awake() override;
    void OnVideoPrepared();

    std::string m_videoPath;
    Asset<engine::Texture> m_videoTexture;
    bool m_play = false;
};

}  // namespace ZandrelGames::CrestelModule::Views
