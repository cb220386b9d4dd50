#pragma once

#include "engine/audio/SoundDevice.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

#include <vector>

namespace engine {

class AudioListener;
class AudioSource;

/// Keeps time for everything that plays, and once a frame tells the sound device, if there is one, how it sounds.
class Mixer {
public:
    struct Playback {
        Asset<AudioClip> clip;
        /// Empty for a clip played at `point`.
        Ref<AudioSource> source;
        bool isOneShot = false;
        float volumeScale = 1;
        Vec3 point = kZero;
    };

    static Mixer& Instance() { return PerRun<Mixer>::Get(); }

    Mixer();

    void Play(Playback playback);
    void StopMainClip(Ref<AudioSource> source);
    void StopAll(Ref<AudioSource> source);
    bool IsPlaying(EntityId source) const;

    void AddListener(Ref<AudioListener> listener);
    void RemoveListener(Ref<AudioListener> listener);

private:
    struct Voice : Playback {
        std::int64_t firstFrame = 0;
        double seconds = 0;
        std::optional<SoundDevice::Channel> channel;

        bool Loops() const;
        float Pitch() const;
        void Advance();
        bool HasEnded() const { return seconds >= clip->Length(); }
    };

    void Update();
    void Sound(Voice& voice, SoundDevice& device) const;
    Voicing VoicingOf(const Voice& voice) const;
    void RefreshAudibility() const;
    void StopIf(const std::function<bool(const Voice&)>& condition);

    std::vector<Voice> m_voices;
    std::vector<Ref<AudioListener>> m_listeners;
    Subscriptions m_subscriptions;
};

}  // namespace engine
