/*
 * Keeps a list of voices, each a playback request with its own clock, and advances them once a
 * frame in the Effects phase. The clocks alone decide when a voice ends; the device, when there is
 * one, is told afterwards what to start or adjust. Sources and listeners reach this through Play,
 * the stop calls and the listener list, and a voice holds a device channel only once Sound has
 * obtained one.
 */
#include "engine/audio/Mixer.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/scene/Application.h"
#include "engine/scene/FrameLoop.h"

#include <algorithm>

namespace engine {

bool Mixer::Voice::Loops() const {
    // The order of the tests matters: a clip played at a point has no source, and as a one-shot it
    // stops before the dereference.
    return !isOneShot && source->Loop();
}

float Mixer::Voice::Pitch() const {
    return source ? source->Pitch() : 1;
}

void Mixer::Voice::Advance() {
    // A voice begun in this frame stays at 0, since the frame's delta covers time before it began.
    if (firstFrame == Time::FrameCount()) return;
    seconds += Time::RealDelta() * Pitch();
    // With a clip of 2 seconds, 2.5 becomes 0.5, so a looping voice stays below the length and
    // does not end.
    if (Loops()) seconds = std::fmod(seconds, clip->Length());
}

Mixer::Mixer() {
    m_subscriptions += FrameLoop::At(Phase::Effects).Add(this, &Mixer::Update);
    // No more frames may come while the application is paused.
    m_subscriptions += Application::FocusChanged().Add([this](bool) { RefreshAudibility(); });
}

void Mixer::Play(Playback playback) {
    if (playback.clip) m_voices.push_back({std::move(playback), Time::FrameCount()});
}

void Mixer::StopMainClip(Ref<AudioSource> source) {
    StopIf([source](const Voice& voice) { return voice.source == source && !voice.isOneShot; });
}

void Mixer::StopAll(Ref<AudioSource> source) {
    StopIf([source](const Voice& voice) { return voice.source == source; });
}

bool Mixer::IsPlaying(EntityId source) const {
    return std::ranges::any_of(m_voices, [source](const Voice& voice) { return voice.source.Id() == source; });
}

void Mixer::AddListener(Ref<AudioListener> listener) {
    m_listeners.push_back(listener);
}

void Mixer::RemoveListener(Ref<AudioListener> listener) {
    std::erase(m_listeners, listener);
}

void Mixer::Update() {
    SoundDevice* device = SoundDevice::Current();
    for (Voice& voice : m_voices) {
        voice.Advance();
        if (voice.HasEnded() && voice.channel) device->Release(*voice.channel);
    }
    // Comes before the device check so that voices also end in a run without sound.
    std::erase_if(m_voices, [](const Voice& voice) { return voice.HasEnded(); });
    if (!device) return;
    RefreshAudibility();
    for (Voice& voice : m_voices) Sound(voice, *device);
}

void Mixer::Sound(Voice& voice, SoundDevice& device) const {
    if (voice.channel) {
        device.Adjust(*voice.channel, VoicingOf(voice));
    } else {
        // One that was begun after the last frame's update must not lose its attack.
        const bool isNew = Time::FrameCount() - voice.firstFrame <= 1;
        // A voice begun in frame 10 and first sounded in frame 11 starts at 0. One that found no
        // channel until frame 12 or later joins at the second its clock has reached.
        voice.channel = device.Start(*voice.clip, isNew ? 0 : static_cast<float>(voice.seconds), VoicingOf(voice));
    }
}

Voicing Mixer::VoicingOf(const Voice& voice) const {
    Voicing voicing{voice.volumeScale, voice.Pitch(), voice.Loops(), kZero, AudioSource::kDefaultMinDistance};
    std::optional<Vec3> place = voice.point;
    if (const AudioSource* source = voice.source.Get()) {
        voicing.gain *= source->Mute() ? 0 : source->Volume();
        voicing.minDistance = source->MinDistance();
        // For a voice with a source, the playback's own point is dropped: the place is the
        // object's present position, or none when it is not spatial.
        place = source->IsSpatial() ? std::optional(source->Object().Position()) : std::nullopt;
    }
    if (place && !m_listeners.empty()) {
        const SceneObject& ears = m_listeners.back()->Object();
        voicing.offset = ears.InverseTransformDirection(*place - ears.Position());
    }
    return voicing;
}

void Mixer::RefreshAudibility() const {
    if (SoundDevice* device = SoundDevice::Current()) {
        device->SetAudible(!m_listeners.empty() && Application::IsFocused());
    }
}

void Mixer::StopIf(const std::function<bool(const Voice&)>& condition) {
    // Channels are handed back before the voices go, because the voice holds the mixer's only
    // record of its channel.
    for (const Voice& voice : m_voices) {
        if (voice.channel && condition(voice)) SoundDevice::Current()->Stop(*voice.channel);
    }
    std::erase_if(m_voices, condition);
}

}  // namespace engine
