/*
 * Finds a playable file for a promo, prepares the player and shows its output through a texture.
 * LoadVideo starts the preparation, and OnVideoPrepared attaches the texture, plays and raises
 * VideoReady. m_play carries the wish to play across the wait between them.
 */
#include "sdk/services/crosspromo/views/CrossPromoVideoView.h"

#include "engine/render/Texture.h"
#include "engine/ui/graphics/RawImage.h"
#include "engine/video/VideoPlayer.h"
#include "sdk/services/crosspromo/Crestel.h"

namespace ZandrelGames::CrestelModule::Views {

namespace {

std::optional<std::string> PlayablePath(const CrossPromo& promo) {
    if (Crestel::IsVideoAvailable(promo)) return Crestel::GetVideoPath(promo);
    // The packaged video needs both the config switch and a path that is not blank.
    if (!Crestel::Config().UseLocalVideoWhileDownloading || engine::Trim(promo.localVideoPath).empty())
        return std::nullopt;
    return Crestel::GetLocalVideoPath(promo);
}

}  // namespace

void CrossPromoVideoView::Describe(engine::Fields<CrossPromoVideoView>& fields) {
    fields.Add("image", &CrossPromoVideoView::image);
    fields.Add("videoPlayer", &CrossPromoVideoView::videoPlayer);
}

bool CrossPromoVideoView::LoadVideo(const CrossPromo& promo) {
    const std::optional<std::string> path = PlayablePath(promo);
    if (!path) return false;
    m_videoPath = *path;
    PrepareAndPlayVideo();
    return true;
}

void CrossPromoVideoView::PrepareAndPlayVideo() {
    // Set before preparing, since OnVideoPrepared reads it to decide whether to play.
    m_play = true;
    videoPlayer->SetLooping(true);
    videoPlayer->SetUrl(m_videoPath);
    if (videoPlayer->IsPrepared()) {
        OnVideoPrepared();
    } else {
        videoPlayer->Prepare();
    }
}

void CrossPromoVideoView::Stop() {
    // A preparation that finishes after this finds the flag false and does not start the player.
    m_play = false;
    if (videoPlayer) videoPlayer->Stop();
    if (image) image->SetTexture(nullptr);
}

// Takes the promo by value, as the routine outlives the call that started it.
engine::Routine CrossPromoVideoView::DownloadPrepareAndPlayRoutine(CrossPromo promo) {
    const std::shared_ptr<WebRequest> download = Crestel::DownloadVideo(promo);
    co_await engine::Until([&download] { return !download || download->IsDone(); });
    // Skipped when something was started during the download, so that it is not interrupted.
    if (!m_play) LoadVideo(promo);
}

void CrossPromoVideoView::Awake() {
    videoPlayer->PrepareCompleted.Add(this, &CrossPromoVideoView::OnVideoPrepared);
    videoPlayer->ErrorReceived.Add(this, [this](const std::string& message) { VideoError.Raise(message); });
}

void CrossPromoVideoView::OnVideoPrepared() {
    const int width = videoPlayer->Width();
    const int height = videoPlayer->Height();
    // The texture is reused while the size stays the same; going from 1280x720 to 720x1280 creates
    // a new one.
    if (!m_videoTexture || m_videoTexture->Size() != Vec2(width, height))
        m_videoTexture = engine::Texture::Create(width, height);
    image->SetTexture(m_videoTexture);
    videoPlayer->SetTargetTexture(m_videoTexture);
    if (m_play) videoPlayer->Play();
    VideoReady.Raise();
}

}  // namespace ZandrelGames::CrestelModule::Views
