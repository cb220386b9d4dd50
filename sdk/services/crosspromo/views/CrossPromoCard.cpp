/*
 * Drives one promo card from the state of the Crestel module. Each reported state releases the old
 * media, hides the content and, if a promo can be shown, chooses one. An image appears at once,
 * while a video appears when its view raises VideoReady, if need be after a download. Unload ends
 * both the subscription and the media, when the card is disabled or before a manual reload.
 */
#include "sdk/services/crosspromo/views/CrossPromoCard.h"

#include "engine/ui/Ui.h"
#include "sdk/foundation/logging/Extensions.h"
#include "sdk/services/crosspromo/Crestel.h"
#include "sdk/services/crosspromo/views/CrossPromoImageView.h"
#include "sdk/services/crosspromo/views/CrossPromoVideoView.h"

namespace ZandrelGames::CrestelModule::Views {

void CrossPromoCard::Describe(engine::Fields<CrossPromoCard>& fields) {
    fields.Add("content", &CrossPromoCard::content);
    fields.Add("image", &CrossPromoCard::image);
    fields.Add("video", &CrossPromoCard::video);
    fields.Add("titleText", &CrossPromoCard::titleText);
    fields.Add("button", &CrossPromoCard::button);
    fields.Add("resolution", &CrossPromoCard::resolution);
    fields.Add("loadManually", &CrossPromoCard::loadManually);
    fields.Add("showPinnedPromo", &CrossPromoCard::showPinnedPromo);
    fields.Add("playVideo", &CrossPromoCard::playVideo);
    fields.Add("promoMap", &CrossPromoCard::promoMap);
    fields.Operation("Load", &CrossPromoCard::Load);
}

void CrossPromoCard::Load() {
    if (!loadManually) return;
    Unload();
    FollowModule();
}

void CrossPromoCard::Awake() {
    video->VideoReady.Add(this, &CrossPromoCard::ShowContent);
    video->VideoError.Add(this, [this](const std::string& message) { Utilities::Extensions::Error(*this, message); });
    button->OnClick().Add(this, &CrossPromoCard::OnButtonClick);
}

void CrossPromoCard::OnEnable() {
    if (!loadManually) {
        FollowModule();
    } else if (!m_crossPromo) {  // a parent may have loaded it just before
        content->SetActive(false);
    }
}

void CrossPromoCard::FollowModule() {
    m_moduleState = Crestel::Instance().State().Subscribe(this, &CrossPromoCard::OnCrestelInitializationStateChanged);
}

void CrossPromoCard::OnCrestelInitializationStateChanged(bool, InitializationResult) {
    // Comes before InternalLoad, which overwrites the m_showVideo that tells which view the
    // previous promo used.
    ReleaseMedia();
    content->SetActive(false);
    if (Crestel::CanShowCrossPromo()) InternalLoad();
}

std::optional<CrossPromo> CrossPromoCard::ChoosePromo() const {
    // The pinned promo takes precedence over promoMap, and a promoMap of spaces counts as blank.
    if (showPinnedPromo) return Crestel::GetPinnedPromo();
    return engine::Trim(promoMap).empty() ? Crestel::GetRandomPromo() : Crestel::GetMappedPromo(promoMap);
}

void CrossPromoCard::InternalLoad() {
    m_crossPromo = ChoosePromo();
    if (!m_crossPromo) return;
    m_sentImpression = false;
    // Copied so that ReleaseMedia clears the view that was really used, even if playVideo changes
    // meanwhile.
    m_showVideo = playVideo;
    titleText->SetText(m_crossPromo->title);
    if (!m_showVideo) {
        if (image->LoadImage(*m_crossPromo, resolution)) ShowContent();
    } else if (!video->LoadVideo(*m_crossPromo)) {
        m_download = StartRoutine(DownloadVideoAndPlay());
    }
}

engine::Routine CrossPromoCard::DownloadVideoAndPlay() {
    const std::shared_ptr<WebRequest> download = Crestel::DownloadVideo(*m_crossPromo);
    // A null request means the video is already on the device, so the wait ends at once.
    co_await engine::Until([&download] { return !download || download->IsDone(); });
    // The request is marked done before its file is recorded; the extra frame lets the record
    // catch up. After a failed download LoadVideo finds nothing new and the content stays hidden.
    co_await engine::NextFrame();
    video->LoadVideo(*m_crossPromo);
}

void CrossPromoCard::ShowContent() {
    // A VideoReady that arrives after ReleaseMedia finds no promo and shows nothing.
    if (!m_crossPromo) return;
    if (!std::exchange(m_sentImpression, true)) Crestel::SendImpression(*m_crossPromo);
    content->SetActive(true);
}

void CrossPromoCard::ReleaseMedia() {
    // Stopped before the promo is reset, because the routine dereferences m_crossPromo after its
    // waits.
    m_download.Stop();
    m_crossPromo.reset();
    if (std::exchange(m_showVideo, false)) {
        if (video) video->Stop();
    } else if (image) {
        image->Unload();
    }
}

void CrossPromoCard::Unload() {
    m_moduleState.Cancel();
    ReleaseMedia();
}

void CrossPromoCard::OnButtonClick() {
    if (m_crossPromo) Crestel::Click(*m_crossPromo);
}

}  // namespace ZandrelGames::CrestelModule::Views
