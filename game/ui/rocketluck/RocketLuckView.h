#pragma once

#include "engine/ui/Ui.h"
#include "game/ui/framework/AnimatedView.h"

namespace engine {
class AudioSource;
}

namespace Views {

class RocketLuckView : public Vessmer::Views::AnimatedView {
public:
    // One of each for every slot.
    std::vector<Ref<engine::Image>> icons;
    std::vector<Ref<engine::Text>> rewardCounts;
    std::vector<Ref<SceneObject>> highLighters;

    Ref<engine::RectTransform> panel;
    Ref<engine::RectTransform> headerBG;
    Ref<engine::Button> startButton;

    /// Dims the wheel behind the prize.
    Ref<engine::Image> wonPanel;
    Ref<SceneObject> wonPanelContainer;
    Ref<engine::Image> wonPanelIcon;
    Ref<engine::Text> wonPanelCount;
    Ref<engine::Button> wonPanelCollectButton;
    Ref<engine::Button> wonPanelX2WithAd;

    /// They take turns, so that one tick does not cut off the last.
    std::vector<Ref<engine::AudioSource>> shakerSounds;
    Ref<engine::AudioSource> wonSound;

    static void Describe(engine::Fields<RocketLuckView>& fields);

    /// Shrinks the panel into a narrow screen, or widens its header across a wide one.
    void SetResponsive();
    /// Lights that slot alone; -1 for none.
    void Highlight(int slot) const;
    void OpenWonPanel(const Asset<engine::Sprite>& icon, int coins) const;
    void ShowPrizeButtons(bool shown) const;
    /// Leaves the collect and video buttons where they are, within reach or not.
    void SetPrizeButtonsInteractable(bool interactable) const;
    void PlayTick(int turn) const;

protected:
    void Start() override;

private:
    std::optional<float> m_authoredPanelHeight;
};

}  // namespace Views
