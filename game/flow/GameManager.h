#pragma once

#include "game/flow/GameAnalytics.h"
#include "game/flow/progress/LootBoxData.h"
#include "game/flow/shop/HollinItemIds.h"
#include "game/flow/utilities/SingletonBehaviour.h"
#include "game/ui/framework/UIModule.h"
#include "sdk/foundation/framework/Subject.h"

namespace engine {
class Text;
class TextInput;
}  // namespace engine

namespace game {
enum class WeaponType;
}

namespace Models {
struct LevelFinishedArgs;
}

namespace Managers {

/// Drives the game scene level by level: its start, a win, a defeat, a retry, the way to the next level, and the pause.
class GameManager : public Utilities::SingletonBehaviour<GameManager> {
public:
    static constexpr const char* CoinKey = game::HollinItemIds::QpPlayerCoin;

    /// The start menu holds the walk until the player has tapped to play.
    bool firstSession = false;
    /// The first level is played with plenty of rounds and without their count.
    bool TutorialLevelEnabled = true;
    /// The avatar's root.
    Ref<SceneObject> MainPlayer;
    // The level jump of tester devices.
    Ref<engine::TextInput> levelGoToInput;
    Ref<SceneObject> saveLevelButton;
    Ref<engine::Text> levelNumber;

    /// True while any popup is open: the sound is muted and game time stands still.
    Subject<bool> Paused{false};
    bool IsTutorialCompleted = false;
    game::WeaponType SelectedWeaponType{};
    /// True between a retry's disposal of the level and its reload.
    bool _restart = false;
    /// This is a tester's device.
    bool debugMode = false;
    /// The effects and the debris of this level's explosions, for the avatar's clean-up.
    std::vector<Ref<SceneObject>> fxs;
    std::vector<Ref<SceneObject>> explodedObj;

    static void Describe(engine::Fields<GameManager>& fields);

    /// The index of the level to play, which is how many are won.
    static int LastCompletedLevel();
    /// Does not save it; `PlayerData::LastPlayedLevel` does both.
    static void SetLastCompletedLevel(int index);
    /// As the player and the analytics count.
    static int LevelNumber() { return LastCompletedLevel() + 1; }
    bool IsTutorialLevel() const { return TutorialLevelEnabled && LastCompletedLevel() == 0; }

    /// Ends the level as lost, with `text` on the defeat screen, and reports the reason. A second loss is only
    /// reported, and one after a win is ignored.
    void FailLevel(FailReason reason, const std::string& text);
    /// The same, without the report. Returns false when a win is already in.
    bool LoseLevel(const std::string& text);
    void RetryGame();
    void SettingsRestart();
    /// Stops the avatar and disposes a level that is left without a win.
    static void DropLevel();
    /// The caller has advanced the saved level.
    void SkipGame() { TransitionToNextLevel(); }
    /// Shows the map, whose continue button loads the level at `LastCompletedLevel`.
    void TransitionToNextLevel();
    /// Leaves that screen for the loot box or, without one, for the map.
    template <class TViewModel>
    void CheckAndShowLootBoxPopup(const Models::LootBoxProgress& progress) {
        LeaveForLootBox(UIModule::Get<TViewModel>(), progress);
    }
    void DebugSetLevel();

    void CustomSetEvents(LevelState levelState, ValueMap param = {}) { m_analytics.Send(levelState, std::move(param)); }
    static void ShowInterstitial(const std::string& tag);
    /// Fails at once when no video is loaded. Either callback may be empty.
    static void ShowRewardedVideo(Action onSuccess, Action onFailure, const std::string& tag);

protected:
    void Awake() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;

private:
    void InitializeGame();
    void ShowDebugControls();
    void FadeInToFirstLevel();
    void LoadFirstLevel();
    void ShowFirstLevel();
    void OnLevelLoaded();
    void OnLevelCompleted(const Models::LevelFinishedArgs& args);
    void DefeatGame();
    void RecordWin();
    void WinGame();
    void RestartBehindFade();
    void LeaveForLootBox(Ref<Vessmer::Core::ViewModelBase> screen, const Models::LootBoxProgress& progress);

    void OnPauseStateChanged(bool init, bool paused);
    engine::Routine ApplyPause(bool paused);
    engine::Routine RecoverFromFalsePauseAtLevelStart();

    GameAnalytics m_analytics;
    engine::RoutineHandle m_pauseRoutine;
};

}  // namespace Managers
