/*
 * Opens a video in a task posted to the main dispatcher, then on each update moves its decoder on
 * by real time and copies the picture into the target texture if that is stale. A decoder that
 * exists is what "prepared" means, and playing needs the wish to play as well. Stop drops the
 * decoder and raises the session number, which turns a task still waiting into a no-op. Decoder
 * errors from opening or updating end in Fail.
 */
#include "engine/video/VideoPlayer.h"

#include "engine/core/Dispatcher.h"
#include "engine/core/Time.h"
#include "engine/render/Texture.h"
#include "engine/video/VideoDecoder.h"

namespace engine {

namespace {

/// After a hitch the video falls behind, rather than causing the next one by catching up.
constexpr float kLongestStep = 0.25f;

std::filesystem::path FileOf(std::string_view url) {
    constexpr std::string_view kFileScheme = "file://";
    if (url.starts_with(kFileScheme)) url.remove_prefix(kFileScheme.size());
    return Assets::Locate(url).value_or(url);
}

}  // namespace

VideoPlayer::VideoPlayer() = default;
VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::Describe(Fields<VideoPlayer>& fields) {
    fields.Add("url", &VideoPlayer::m_url);
    fields.Add("loop", &VideoPlayer::m_looping);
    fields.Add("playOnAwake", &VideoPlayer::m_playOnAwake);
}

void VideoPlayer::SetUrl(std::string url) {
    if (url == m_url) return;
    Stop();
    m_url = std::move(url);
}

void VideoPlayer::SetTargetTexture(Asset<Texture> target) {
    if (target && (target->IsRenderTarget() || target->IsVector())) {
        throw std::invalid_argument("a video needs a texture from Texture::Create");
    }
    m_target = std::move(target);
    // The new texture has not had the current picture yet, so it is copied even if the video does
    // not move on.
    m_targetIsStale = true;
}

void VideoPlayer::Prepare() {
    if (m_preparing || IsPrepared()) return;
    m_preparing = true;
    // Stop followed by Prepare can leave two tasks waiting; only the one whose captured session is
    // still current opens the file.
    Dispatcher::Main().Post(WhileAlive(*this, [this, session = m_session] {
        if (session == m_session) Open();
    }));
}

int VideoPlayer::Width() const {
    return m_decoder ? m_decoder->Width() : 0;
}

int VideoPlayer::Height() const {
    return m_decoder ? m_decoder->Height() : 0;
}

void VideoPlayer::Play() {
    m_playWanted = true;
    Prepare();
}

void VideoPlayer::Stop() {
    ++m_session;
    m_decoder.reset();
    m_position = 0;
    m_preparing = false;
    m_playWanted = false;
}

void VideoPlayer::OnEnable() {
    if (m_playOnAwake) Play();
}

void VideoPlayer::OnDisable() {
    Stop();
}

void VideoPlayer::Update() {
    try {
        if (IsPlaying()) Advance(std::min(Time::RealDelta(), kLongestStep));
        if (IsPrepared() && m_target && m_targetIsStale) ShowPicture();
    } catch (const ffmpeg::Error& error) {
        Fail(error.what());
    }
}

void VideoPlayer::Open() {
    m_preparing = false;
    try {
        m_decoder = std::make_unique<VideoDecoder>(FileOf(m_url));
    } catch (const ffmpeg::Error& error) {
        Fail(error.what());
        return;
    }
    m_targetIsStale = true;
    PrepareCompleted.RaiseGuarded();
}

void VideoPlayer::Advance(double seconds) {
    m_position += seconds;
    m_targetIsStale |= m_decoder->AdvanceTo(m_position);
    const std::optional<double> end = m_decoder->End();
    // The end is unknown until the last picture is reached, so before that neither looping nor
    // stopping is considered.
    if (!end || m_position < *end) return;
    if (!m_looping) {
        Stop();
        return;
    }
    // Keeps the overshoot: at 10.1 seconds of a 10 second video, playing goes on from 0.1.
    m_position = std::fmod(m_position, *end);
    m_decoder->Rewind();
    m_targetIsStale = true;
}

void VideoPlayer::ShowPicture() {
    const int width = m_target->Width();
    const int height = m_target->Height();
    m_target->Update(0, 0, width, height, m_decoder->Picture(width, height));
    m_targetIsStale = false;
}

void VideoPlayer::Fail(const std::string& problem) {
    // Stopping comes first, so a listener may call Play from the event without having it undone
    // here.
    Stop();
    ErrorReceived.RaiseGuarded("Cannot play the video \"" + m_url + "\": " + problem);
}

}  // namespace engine
