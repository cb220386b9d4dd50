#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace engine {

/// Plays clips, in real time whatever the time scale. Whether it plays follows the application's clock and not the
/// sound device, so a silent game behaves the same. It stops when it is disabled or its object deactivated, and while
/// it is, playing does nothing.
class AudioSource : public Component {
public:
    static void Describe(Fields<AudioSource>& fields);

    /// Plays a clip once from a place in the world, with no source of its own.
    static void PlayClipAtPoint(const Asset<AudioClip>& clip, Vec3 position, float volume = 1);

    /// Plays `Clip` from its start, in place of what `Play` began before. Without a clip it only ends that.
    void Play();
    /// Plays a clip once, beside whatever else this source plays. No clip, no sound.
    void PlayOneShot(const Asset<AudioClip>& clip, float volumeScale = 1);
    /// Ends the one-shots too.
    void Stop();
    /// True for one-shots too, and while muted.
    bool IsPlaying() const;

    const Asset<AudioClip>& Clip() const { return m_clip; }
    /// Another clip ends what `Play` began.
    void SetClip(Asset<AudioClip> clip);

    /// From 0 to 1.
    float Volume() const { return m_volume; }
    void SetVolume(float volume) { m_volume = Clamp01(volume); }
    /// The speed of playing, from 0, which holds it in silence, to 3.
    float Pitch() const { return m_pitch; }
    void SetPitch(float pitch);
    bool Mute() const { return m_mute; }
    void SetMute(bool mute) { m_mute = mute; }
    bool Loop() const { return m_loop; }
    void SetLoop(bool loop) { m_loop = loop; }

    /// Plays `Clip` whenever it is enabled. Off by default.
    bool PlayOnAwake() const { return m_playOnAwake; }
    void SetPlayOnAwake(bool play) { m_playOnAwake = play; }
    /// Heard from where its object is: at full volume within `MinDistance`, and half as loud at twice that.
    bool IsSpatial() const { return m_spatial; }
    void SetSpatial(bool spatial) { m_spatial = spatial; }
    float MinDistance() const { return m_minDistance; }

    static constexpr float kDefaultMinDistance = 25;

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    Asset<AudioClip> m_clip;
    float m_volume = 1;
    float m_pitch = 1;
    float m_minDistance = kDefaultMinDistance;
    bool m_mute = false;
    bool m_loop = false;
    bool m_playOnAwake = false;
    bool m_spatial = false;
};

}  // namespace engine
