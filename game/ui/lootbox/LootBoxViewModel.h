#pragma once

#include "game/flow/shop/ShopItemModel.h"
#include "game/flow/utilities/NumberAnimator.h"
#include "game/ui/framework/UIModule.h"
#include "game/ui/lootbox/LootBoxModel.h"
#include "game/ui/lootbox/LootBoxView.h"

#include <optional>

namespace ViewModels {

/// Fills the gauge towards the box, opens the chest when it is full and offers the reward for a video.
class LootBoxViewModel : public Vessmer::Core::ViewModel<Views::LootBoxView, Models::LootBoxModel> {
public:
    /// Real seconds before "No Thanks" shows.
    float noThanksButtonDelay = 2;
    /// The picture when coins replace an owned reward.
    Asset<engine::Sprite> coinSprite;

    static void Describe(engine::Fields<LootBoxViewModel>& fields);

    void LerpProgressFill(float progress);
    engine::Routine AnimateFill(float duration, float from, float to);
    void InitializeNoThanksButton();

protected:
    void Bind() override;
    void Unbind() override;

private:
    SceneObject& Gauge() const;
    void OnFillChanged(bool init, float value);
    void OnCanWatchAdChanged(bool init, bool canWatch);
    void StopAdButtonPulse();
    void Reveal();
    void ShowReward(const Models::ShopItemModel& entry);
    void OnChestOpened();
    engine::Routine RevealNoThanks(float delay);

    std::optional<Utilities::NumberAnimator> m_progressAnimator;
    engine::RoutineHandle m_noThanks;
};

}  // namespace ViewModels
