#pragma once

#include "engine/Engine.h"

#include <array>

namespace engine {
class Animator;
class AudioClip;
}  // namespace engine

namespace game {

/// The chest of the loot-box screen. Its sounds play on its object's audio source.
class LootBoxBehaviour : public engine::Component {
public:
    Ref<engine::Animator> lootBoxAnimator;
    /// The shot, the lock and the lid.
    std::array<Asset<engine::AudioClip>, 3> lootBoxSound;

    static void Describe(engine::Fields<LootBoxBehaviour>& fields);

    void Open(Action opened);

    // The events of the opening animation.
    void OnArrowShotSound();
    void LockSound();
    void OpenChestSound();
    void OnLootBoxAnimationOpen();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void PlaySound(int index);

    Action m_onOpened;
};

}  // namespace game
