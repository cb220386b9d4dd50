/*
 * Holds the settings of a source and turns its calls into requests to the mixer, which keeps the
 * voices; the source stores no playing state of its own. The mixer reads volume, pitch, mute and
 * loop back from the source as it updates, so a change reaches clips that are already playing.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/Mixer.h"

namespace engine {

namespace {
constexpr float kHighestPitch = 3;
}

void AudioSource::Describe(Fields<AudioSource>& fields) {
    fields.Add("clip", &AudioSource::m_clip);
    fields.Add("volume", &AudioSource::m_volume);
    fields.Add("pitch", &AudioSource::m_pitch);
    fields.Add("mute", &AudioSource::m_mute);
    fields.Add("loop", &AudioSource::m_loop);
    fields.Add("playOnAwake", &AudioSource::m_playOnAwake);
    fields.Add("spatial", &AudioSource::m_spatial);
    fields.Add("minDistance", &AudioSource::m_minDistance);
    fields.Operation("Play", &AudioSource::Play);
    fields.Operation("Stop", &AudioSource::Stop);
}

void AudioSource::PlayClipAtPoint(const Asset<AudioClip>& clip, Vec3 position, float volume) {
    // With no source to ask about looping, this must be marked as a one-shot.
    Mixer::Instance().Play({.clip = clip, .isOneShot = true, .volumeScale = volume, .point = position});
}

void AudioSource::Play() {
    if (!IsActiveAndEnabled()) return;
    Mixer::Instance().StopMainClip(this);
    Mixer::Instance().Play({.clip = m_clip, .source = this});
}

void AudioSource::PlayOneShot(const Asset<AudioClip>& clip, float volumeScale) {
    if (!IsActiveAndEnabled()) return;
    Mixer::Instance().Play({.clip = clip, .source = this, .isOneShot = true, .volumeScale = volumeScale});
}

void AudioSource::Stop() {
    Mixer::Instance().StopAll(this);
}

bool AudioSource::IsPlaying() const {
    return Mixer::Instance().IsPlaying(Id());
}

void AudioSource::SetClip(Asset<AudioClip> clip) {
    // Setting the same clip again lets it play on.
    if (clip == m_clip) return;
    Mixer::Instance().StopMainClip(this);
    m_clip = std::move(clip);
}

void AudioSource::SetPitch(float pitch) {
    // Zero, negative values and NaN all fail the comparison and give 0; 5 becomes 3.
    m_pitch = pitch > 0 ? std::min(pitch, kHighestPitch) : 0;
}

void AudioSource::Awake() {
    // Authored values have not been through the setters' limits.
    SetVolume(m_volume);
    SetPitch(m_pitch);
}

void AudioSource::OnEnable() {
    if (m_playOnAwake) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

}  // namespace engine
