/*
 * Plays the game's clips through a few sources and decides which of them may be heard. Playing
 * goes through Play, which registers the source, and SetMuteStatus later reaches the registered
 * sources when the game is muted or unmuted. Two saved switches, sound and music, are consulted
 * along the way, and the music fades instead of cutting off when both are on.
 */
#include "game/flow/feedback/AudioManager.h"

#include "engine/audio/AudioSource.h"
#include "game/flow/UIManager.h"
#include "game/flow/progress/PlayerData.h"
#include "game/flow/utilities/ListExtensions.h"
#include "game/ui/shop/ShopViewModel.h"

namespace game {
namespace {

using Models::PlayerData;

constexpr float kMusicSwitchedOnVolume = 0.4f;
constexpr float kShopMusicVolume = 0.35f;

// The music's fades, in steps of one frame.
constexpr float kMusicVolume = 0.3f;
constexpr float kFadeOutStep = 0.02f;
constexpr float kFadeInStep = 0.018f;
constexpr float kNearlySilent = 0.01f;
constexpr float kNearlyFull = 0.23f;

bool IsPopupOpen() {
    return Managers::UIManager::Instance()->AnyPopupActive();
}

}  // namespace

void AudioManager::Describe(engine::Fields<AudioManager>& fields) {
    fields.Add("_gameLevelSounds", &AudioManager::_gameLevelSounds);
    fields.Add("_buttonAudios", &AudioManager::_buttonAudios);
    fields.Add("_clickAudios", &AudioManager::_clickAudios);
    fields.Add("_explosionAudios", &AudioManager::_explosionAudios);
    fields.Add("_visionSFX", &AudioManager::_visionSFX);
    fields.Add("_bulletFlySFX", &AudioManager::_bulletFlySFX);
    fields.Add("inComingSound", &AudioManager::inComingSound);
    fields.Add("alertSound", &AudioManager::alertSound);
    fields.Add("buttonSounds", &AudioManager::buttonSounds);
    fields.Add("dummyClip", &AudioManager::dummyClip);
    fields.Add("_uiAudioSource", &AudioManager::_uiAudioSource);
    fields.Add("_gameSoundAudioSource", &AudioManager::_gameSoundAudioSource);
    fields.Add("_alertAuidoSource", &AudioManager::_alertAuidoSource);
}

bool AudioManager::Muted() {
    return !PlayerData::SoundEnabled();
}

// Saves first, because SetMuteStatus reads the switch back through Muted. Switching the sound off
// therefore silences the music at once, without a fade.
void AudioManager::SetMuted(bool muted) {
    PlayerData::SoundEnabled.Set(!muted);
    SetMuteStatus(muted);
}

bool AudioManager::MusicMuted() {
    return !PlayerData::MusicEnabled();
}

void AudioManager::SetMusicMuted(bool muted) {
    PlayerData::MusicEnabled.Set(!muted);
    SetMusicMuteStatus(muted);
}

void AudioManager::SetMuteStatus(bool muted) {
    // Two fades at once would pull the volume in opposite directions.
    m_musicFade.Stop();
    std::erase(m_sources, nullptr);
    for (const Source source : m_sources) {
        if (source == _gameSoundAudioSource && !Muted() && !MusicMuted()) {
            m_musicFade = StartRoutine(FadeMusic(muted));
        } else {
            // The interface source ignores a mute that comes from a pause, so buttons in an open
            // popup can still click.
            source->SetMute(source == _uiAudioSource ? Muted() : muted);
        }
    }
}

// Steps by frames and not by time, so it runs on while game time stands still. From 0.3 the way
// down takes about 15 frames; from 0 the way up ends after 13 at 0.234, and the volume is then set
// to 0.3. With muted true and no popup open, the loop is skipped and the music stops at once.
engine::Routine AudioManager::FadeMusic(bool muted) {
    const Source music = _gameSoundAudioSource;
    if (muted) {
        while (music->Volume() >= kNearlySilent && IsPopupOpen()) {
            co_await engine::NextFrame();
            music->SetVolume(music->Volume() - kFadeOutStep);
        }
    } else {
        // Done before the loop, or the rise would go unheard; the fall mutes only at its end.
        music->SetMute(false);
        while (music->Volume() <= kNearlyFull && !IsPopupOpen()) {
            co_await engine::NextFrame();
            music->SetVolume(music->Volume() + kFadeInStep);
        }
    }
    // Asked afresh, since a loop also ends when a popup opens or closes halfway.
    music->SetVolume(IsPopupOpen() || MusicMuted() ? 0 : kMusicVolume);
    music->SetMute(muted);
}

void AudioManager::SetMusicMuteStatus(bool muted) {
    // Works on the volume and leaves the mute flag to the sound switch and the pause.
    _gameSoundAudioSource->SetVolume(muted ? 0 : kMusicSwitchedOnVolume);
    const auto shop = UIModule::Get<ViewModels::ShopViewModel>();
    if (const Source music = shop ? shop->View().contentRoot->GetComponent<engine::AudioSource>() : Source()) {
        music->SetVolume(muted ? 0 : kShopMusicVolume);
    }
}

void AudioManager::Register(Source source) {
    if (!source || std::ranges::count(m_sources, source) > 0) return;
    std::erase(m_sources, nullptr);
    // A new source takes the saved switch, not a pause in progress; one already known has returned
    // above with its mute unchanged.
    source->SetMute(Muted());
    m_sources.push_back(source);
}

void AudioManager::Unregister(Source source) {
    std::erase(m_sources, source);
}

void AudioManager::Play(Source source) {
    Register(source);
    if (source) source->Play();
}

void AudioManager::Stop(Source source) {
    Register(source);
    if (source) source->Stop();
}

void AudioManager::PlayOn(Source source, const Clip& clip) {
    source->SetClip(clip);
    Play(source);
}

void AudioManager::ButtonClick(const Clip& clip) {
    _uiAudioSource->SetMute(Muted());
    PlayOn(_uiAudioSource, clip);
}

void AudioManager::ButtonClick(int index) {
    PlayOn(_uiAudioSource, index == kRandomButton ? ListExtensions::Random(_buttonAudios) : _clickAudios.at(index));
}

void AudioManager::ExplosionSound(int index) {
    PlayOn(_uiAudioSource, _explosionAudios.at(index));
}

void AudioManager::ImpactShotSound(const Clip& clip) {
    PlayOn(_uiAudioSource, clip);
}

void AudioManager::VisionSound() {
    _uiAudioSource->SetVolume(1);
    PlayOn(_uiAudioSource, _visionSFX);
}

void AudioManager::BulletFlySound() {
    PlayOn(_uiAudioSource, _bulletFlySFX);
}

void AudioManager::AlertSound() {
    PlayOn(_alertAuidoSource, alertSound);
}

void AudioManager::GameSounds(int index) {
    m_music = index;
    // With music off the track still plays, at volume 0, so switching the music on can bring it in
    // by volume alone.
    if (MusicMuted()) _gameSoundAudioSource->SetVolume(0);
    PlayOn(_gameSoundAudioSource, _gameLevelSounds.at(index));
}

std::vector<AudioManager::Clip> AudioManager::ObjectTypeSoundSelect(ButtonType kind) const {
    return ListExtensions::Candidates(buttonSounds, kind, dummyClip);
}

}  // namespace game
