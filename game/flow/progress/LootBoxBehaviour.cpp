/*
 * Plays the opening of a chest and tells the caller when it is done. Open stores the callback and
 * sets the animator's trigger; the animation's events then come back through the sound methods and
 * OnLootBoxAnimationOpen.
 */
#include "game/flow/progress/LootBoxBehaviour.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "game/flow/feedback/AudioManager.h"
#include "game/flow/feedback/VibrationManager.h"

namespace game {
namespace {
// Indexes into lootBoxSound, so the order here must match the order of the clips assigned there.
enum Sound { kShot, kLock, kLid };
}

void LootBoxBehaviour::Describe(engine::Fields<LootBoxBehaviour>& fields) {
    fields.Add("lootBoxAnimator", &LootBoxBehaviour::lootBoxAnimator);
    fields.Add("lootBoxSound", &LootBoxBehaviour::lootBoxSound);
    fields.Operation("OnArrowShotSound", &LootBoxBehaviour::OnArrowShotSound);
    fields.Operation("LockSound", &LootBoxBehaviour::LockSound);
    fields.Operation("OpenChestSound", &LootBoxBehaviour::OpenChestSound);
    fields.Operation("OnLootBoxAnimationOpen", &LootBoxBehaviour::OnLootBoxAnimationOpen);
}

void LootBoxBehaviour::OnEnable() {
    const auto source = GetComponent<engine::AudioSource>();
    AudioManager::Instance()->Register(source);
    // Takes over the current mute setting, which may have changed while the chest was disabled.
    source->SetMute(AudioManager::Muted());
}

void LootBoxBehaviour::OnDisable() {
    // The manager may already be gone when the chest is disabled, so it is checked here.
    if (const auto audio = AudioManager::Instance()) audio->Unregister(GetComponent<engine::AudioSource>());
}

void LootBoxBehaviour::Open(Action opened) {
    // Stored before the trigger, so that the animation's event finds this caller's callback.
    m_onOpened = std::move(opened);
    lootBoxAnimator->SetTrigger("open");
}

void LootBoxBehaviour::OnArrowShotSound() {
    PlaySound(kShot);
    VibrationManager::Haptic(VibrationType::Rigid);
}

void LootBoxBehaviour::LockSound() {
    PlaySound(kLock);
    VibrationManager::Haptic(VibrationType::Heavy);
}

void LootBoxBehaviour::OpenChestSound() {
    PlaySound(kLid);
    VibrationManager::VibrateHigh(VibrationPreset::Success);
}

void LootBoxBehaviour::OnLootBoxAnimationOpen() {
    // Runs a copy, so the callback may call Open again and replace m_onOpened while it is still
    // running. An empty one is skipped.
    if (const Action opened = m_onOpened) opened();
}

void LootBoxBehaviour::PlaySound(int index) {
    GetComponent<engine::AudioSource>()->PlayOneShot(lootBoxSound.at(index));
}

}  // namespace game
