#pragma once

#include "game/flow/utilities/SingletonBehaviour.h"

#include <map>

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace game {

enum class ButtonType {
    DefaultButton,
    OpenButton,
    CloseButton,
    CategoryChangeButton,
    ScrollButton,
    CollectButton = 6,
    RewardVideoButton,
};

/// The game's gate to sound. Registered sources follow the sound setting and fall silent behind a popup.
class AudioManager : public Utilities::SingletonBehaviour<AudioManager> {
public:
    using Clip = Asset<engine::AudioClip>;
    using Source = Ref<engine::AudioSource>;

    /// The index that asks `ButtonClick` for any of `_buttonAudios`.
    static constexpr int kRandomButton = 100;

    std::vector<Clip> _gameLevelSounds;
    std::vector<Clip> _buttonAudios;
    std::vector<Clip> _clickAudios;
    std::vector<Clip> _explosionAudios;
    Clip _visionSFX;
    Clip _bulletFlySFX;
    /// What a soldier plays when a rocket is about to reach him.
    Clip inComingSound;
    Clip alertSound;
    std::vector<std::map<ButtonType, Clip>> buttonSounds;
    /// For a kind of button that no table has.
    std::vector<Clip> dummyClip;
    Source _uiAudioSource;
    Source _gameSoundAudioSource;
    Source _alertAuidoSource;

    static void Describe(engine::Fields<AudioManager>& fields);

    // The player's settings. Setting one saves and applies it.
    static bool Muted();
    void SetMuted(bool muted);
    static bool MusicMuted();
    void SetMusicMuted(bool muted);

    /// Mutes or unmutes the registered sources. The music fades, and the UI source follows the setting alone.
    void SetMuteStatus(bool muted);
    void SetMusicMuteStatus(bool muted);

    // These ignore an empty source.
    void Register(Source source);
    void Unregister(Source source);
    void Play(Source source);
    void Stop(Source source);

    // These share the UI source, so each replaces the one before.
    void ButtonClick(const Clip& clip);
    void ButtonClick(int index);
    void ExplosionSound(int index);
    void ImpactShotSound(const Clip& clip);
    void VisionSound();
    void BulletFlySound();

    void AlertSound();
    /// Starts that piece of level music, or the last one again.
    void GameSounds(int index);
    void GameSounds() { GameSounds(m_music); }

    std::vector<Clip> ObjectTypeSoundSelect(ButtonType kind) const;

private:
    void PlayOn(Source source, const Clip& clip);
    engine::Routine FadeMusic(bool muted);

    std::vector<Source> m_sources;
    engine::RoutineHandle m_musicFade;
    int m_music = 0;
};

}  // namespace game
