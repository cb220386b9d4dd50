#pragma once

#include "game/flow/utilities/SingletonBehaviour.h"
#include "game/ui/framework/UIModule.h"

namespace engine {
class CanvasGroup;
}

namespace Views {
class MapView;
}

namespace Managers {

/// Opens the screens with what they need, fades the picture, and keeps the game paused while a popup is open. Its
/// delays and fades run in real time. Any callback may be empty.
class UIManager : public Utilities::SingletonBehaviour<UIManager> {
public:
    /// What every win pays before its bonuses.
    static constexpr int kLevelCompleteMoney = 1000;

    Ref<engine::CanvasGroup> _fade;
    Ref<Views::MapView> _mapView;
    /// The parent of what shows during a level.
    Ref<SceneObject> InGamePanel;
    Ref<SceneObject> TapToPlay;
    /// The level index from which the map opens the daily reward by itself.
    int DailyRewardLevelUnlock = 4;
    /// An explosive went off in this attempt, which earns a bonus.
    bool isExplosionHappened = false;

    static void Describe(engine::Fields<UIManager>& fields);

    void InitializeUi();
    bool AnyPopupActive() const { return !m_activePopups.empty(); }

    /// Covers the picture. When it is covered already, nothing happens and neither callback runs.
    void FadeIn(Action onStart, Action onComplete, float duration, float delay = 0);
    /// Uncovers it. When it is clear already, both callbacks run at once.
    void FadeOut(Action onStart, Action onComplete, float duration, float delay = 0);

    /// Adds the level's bonuses to `earnedMoney` and opens the popup some seconds later.
    void ShowVictoryPopup(int earnedMoney, Action onPopupClosed = {}, bool immediate = false);
    void ShowDefeatPopup(Action onPopupClosed = {});
    void ShowShopPopup(Action onClosed = {});
    /// Leaves the current popup open beneath it.
    void ShowShopOnTop();
    void ShowLeaderBoard(Action onPopupClosed = {});
    void ShowRateUsPopup(Action onPopupClosed = {});
    void MissionPopupOpen(Action onPopupClosed = {});
    void MapSettingsPopupOpen(Action onPopupClosed = {});
    void ShowStartMenuPopup();
    void DailyRewardPopupOpen();

    void ShowMap(Action onContinueClicked);
    void HideMap();
    bool MapShown() const;

protected:
    void Awake() override;

private:
    using Screen = Vessmer::Core::ViewModelBase;

    void Fade(float alpha, Action onStart, Action onComplete, float duration, float delay);
    void CountWinnings(int earnedMoney);
    void OnViewModelActivated(Screen& screen);
    void OnViewModelDeactivated(Screen& screen);
    bool IsOpen(Ref<Screen> popup) const;

    std::vector<Ref<Screen>> m_activePopups;
    /// The popup opened last, other than on top.
    Ref<Screen> m_currentPopup;
    bool m_openOnTop = false;
};

}  // namespace Managers
