/*
 * Runs the game from launch through the loading, winning, losing and repeating of levels. Awake
 * restores the saved state, and InitializeGame subscribes to the level events before it loads the
 * first level. After that LevelManager's events lead: OnLevelLoaded reports the start, and
 * OnLevelCompleted goes on to DefeatGame, or to RecordWin and WinGame. Retries and the way to the
 * next level swap levels behind UIManager's fades, where FadeIn covers the screen and FadeOut
 * reveals it. Pausing is a value of its own, whose changes set sound and time scale.
 */
#include "game/flow/GameManager.h"

#include "engine/animation/Animator.h"
#include "engine/core/Strings.h"
#include "engine/path/PathMover.h"
#include "engine/scene/Application.h"
#include "game/combat/avatar/PlayerController.h"
#include "game/combat/weapons/GunBehaviour.h"
#include "game/enemies/cameras/CameraManager.h"
#include "game/flow/UIManager.h"
#include "game/flow/feedback/AudioManager.h"
#include "game/flow/levels/LevelManager.h"
#include "game/flow/progress/LootBoxManager.h"
#include "game/flow/progress/PlayerData.h"
#include "game/flow/shop/InventoryManager.h"
#include "game/flow/shop/ShopManager.h"
#include "game/flow/tutorial/TutorialManager.h"
#include "game/flow/utilities/WaitUtils.h"
#include "game/ui/crosspromo/CrossPromoViewModel.h"
#include "game/ui/defeat/DefeatViewModel.h"
#include "game/ui/league/LeaderBoardViewModel.h"
#include "game/ui/lootbox/LootBoxViewModel.h"
#include "game/ui/settings/SettingsViewModel.h"
#include "game/ui/topbar/TopBarViewModel.h"
#include "game/ui/victory/VictoryViewModel.h"
#include "platform/device/DeviceInfo.h"
#include "platform/ports/firebase/FirebaseRemoteConfig.h"
#include "sdk/ads/Orvex.h"
#include "sdk/foundation/inventory/Hollin.h"

namespace Managers {
namespace {

using game::PlayerController;
using Models::PlayerData;
using ZandrelGames::HollinModule::Hollin;
using ZandrelGames::OrvexModule::Orvex;

constexpr int kFramesPerSecond = 48;

constexpr int kFirstRateUsLevel = 3;
constexpr int kLevelsBetweenRateUs = 20;
constexpr float kRateUsDelay = 2.1f;

// The fades, in seconds.
constexpr float kLaunchCover = 0.1f;
constexpr float kLaunchHold = 0.6f;
constexpr float kLaunchReveal = 1;
constexpr float kLeaveLevelCover = 1;
constexpr float kLeaveMapCover = 0.5f;
constexpr float kLeaveMapReveal = 0.75f;

struct LevelIndex {
    int value = 0;
};

// Each in a guard of its own, so that lists that cannot be read leave the alert sound's switch to be read.
void ReadRemoteSettings() {
    LevelManager& levels = *LevelManager::Instance();
    try {
        auto& remote = platform::Port<platform::FirebaseRemoteConfig>::Get();
        levels.UseRemoteLists(remote.GetString("Levels"), remote.GetString("LoopLevels"));
    } catch (const std::exception& error) {
        engine::Log::Error(Format("The remote level lists could not be read, the game's own stay: {0}", error));
    }
    try {
        levels.alertSound = platform::Port<platform::FirebaseRemoteConfig>::Get().GetBool("alertSound");
    } catch (const std::exception& error) {
        engine::Log::Error(Format("Alert Sound Exception : {0}", error));
    }
}

void HaltAvatar() {
    engine::PathMover& path = *PlayerController::Instance()->playerPath;
    path.Pause();
    // The path is also rewound to its first point, so the avatar does not resume from where it
    // stopped.
    path.SetCurrentPoint(0);
}

void LeaveTheFight() {
    PlayerController::Instance()->isGunControl = false;
    game::CameraManager& director = *game::CameraManager::Instance();
    // Emptied before the new state is set, so that no camera state left from the fight follows it.
    director.gameStateQueue.clear();
    director.SetGameState(game::CameraManager::GameState::PlayerTPS);
}

void ResetGun() {
    game::GunBehaviour::Instance()->GunReset();
}

// Runs as a chain: cover the screen, reset the gun, then start the reveal, which is given the
// hiding of the map and the loading of the level as its callback.
void LeaveMapForLevel() {
    const auto load = [] {
        UIManager::Instance()->HideMap();
        LevelManager::Instance()->LoadLevel();
    };
    const auto reveal = [load] {
        ResetGun();
        UIManager::Instance()->FadeOut(load, {}, kLeaveMapReveal);
    };
    UIManager::Instance()->FadeIn({}, reveal, kLeaveMapCover);
}

void ShowVictory() {
    const int earned = UIModule::Get<ViewModels::VictoryViewModel>()->Model().EarnedMoney.Value();
    UIManager::Instance()->ShowVictoryPopup(earned + UIManager::kLevelCompleteMoney);
}

void ShowMoney() {
    ViewModels::TopBar().Model().ShowMoney.SetValue(true);
}

}  // namespace

void GameManager::Describe(engine::Fields<GameManager>& fields) {
    fields.Add("firstSession", &GameManager::firstSession);
    fields.Add("TutorialLevelEnabled", &GameManager::TutorialLevelEnabled);
    fields.Add("MainPlayer", &GameManager::MainPlayer);
    fields.Add("levelGoToInput", &GameManager::levelGoToInput);
    fields.Add("saveLevelButton", &GameManager::saveLevelButton);
    fields.Add("levelNumber", &GameManager::levelNumber);
    fields.Operation("DebugSetLevel", &GameManager::DebugSetLevel);
}

int GameManager::LastCompletedLevel() {
    return PerRun<LevelIndex>::Get().value;
}

void GameManager::SetLastCompletedLevel(int index) {
    PerRun<LevelIndex>::Get().value = index;
}

void GameManager::Awake() {
    if (!Hollin::Instance().Ready()) Hollin::Instance().Initialize();
    // The saved values are read before InitializeGame, because that already sets the first level
    // going.
    IsTutorialCompleted = PlayerData::DidArcherTutorial();
    SelectedWeaponType = PlayerData::LastPlayedWeapon();
    SetLastCompletedLevel(PlayerData::LastPlayedLevel());
    InitializeGame();
}

void GameManager::InitializeGame() {
    // Comes before the first level is loaded, so that remote level lists can still decide which
    // one that is.
    ReadRemoteSettings();
    TutorialManager::Instance()->Initialize();
    // Both subscriptions must be in place before FadeInToFirstLevel, or the first level's start
    // would go unreported.
    LevelManager::LevelCompleted().Add(this, &GameManager::OnLevelCompleted);
    LevelManager::LevelLoaded().Add(this, &GameManager::OnLevelLoaded);
    engine::Application::SetTargetFrameRate(kFramesPerSecond);
    ShowDebugControls();
    Paused.Subscribe(this, &GameManager::OnPauseStateChanged);

    game::InventoryManager::OldCoinsToHollin();
    game::ShopManager::Instance()->Initialize();
    UIManager& ui = *UIManager::Instance();
    ui.InitializeUi();
    if (ui.TapToPlay) ui.TapToPlay->SetActive(firstSession);
    engine::Log::Warning("User Region :  " + platform::DeviceInfo::Current().region);

    FadeInToFirstLevel();
    if (const auto league = UIModule::Get<ViewModels::LeaderBoardViewModel>()) league->LeagueRewardFix();
    StartRoutine(RecoverFromFalsePauseAtLevelStart());
}

void GameManager::ShowDebugControls() {
    // On other devices the level input and its button are switched off, and either may be missing
    // from the scene.
    debugMode = Orvex::IsTesterDevice();
    if (levelGoToInput) levelGoToInput->Object().SetActive(debugMode);
    if (saveLevelButton) saveLevelButton->SetActive(debugMode);
}

void GameManager::FadeInToFirstLevel() {
    try {
        UIManager::Instance()->FadeIn({}, engine::WhileAlive(*this, [this] { LoadFirstLevel(); }), kLaunchCover);
    } catch (const std::exception& error) {
        // Without the fade the game still starts, only less smoothly.
        engine::Log::Info(std::string(error.what()) + " LoadLevelFadeInNFCrash");
        // Reached only by what is thrown during the FadeIn call itself; an error in a callback
        // that runs after it has returned does not come here.
        ShowFirstLevel();
    }
}

void GameManager::LoadFirstLevel() {
    ShowFirstLevel();
    UIManager::Instance()->FadeOut({}, {}, kLaunchReveal, kLaunchHold);
}

void GameManager::ShowFirstLevel() {
    LevelManager::Instance()->LoadLevel();
    if (MainPlayer) MainPlayer->SetActive(true);
}

void GameManager::OnLevelLoaded() {
    // LastPlayedLevel counts the levels won, so after 4 wins this reports level 5.
    GameAnalytics::SendAttribution(PlayerData::LastPlayedLevel() + 1, "start");
    CustomSetEvents(LevelState::START);
    ViewModels::TopBar().Model().Level.SetValue(LevelNumber());
    // Cleared last: when the load is a retry, the flag that RestartBehindFade set still holds
    // during the calls above.
    _restart = false;
}

void GameManager::FailLevel(FailReason reason, const std::string& text) {
    // A refused loss sends no event, so a level that is already won is not reported as failed.
    if (!LoseLevel(text)) return;
    CustomSetEvents(LevelState::FAIL,
                    {{"Level_Name", std::to_string(LevelNumber())}, {"Fail_Reason", engine::EnumName(reason)}});
}

bool GameManager::LoseLevel(const std::string& text) {
    const Ref<Behaviours::LevelBehaviour> level = LevelManager::Instance()->CurrentLevel;
    // Refuses when there is no level or when it was decided in some way other than a loss. A level
    // already lost passes, but the next check keeps the text of its first loss.
    if (!level || (level->IsDecided() && !level->IsLost())) return false;
    const auto defeat = UIModule::Get<ViewModels::DefeatViewModel>();
    if (defeat && !level->IsDecided()) defeat->View().defeatInformation->SetText(text);
    level->LevelCompleteState(false);
    return true;
}

void GameManager::OnLevelCompleted(const Models::LevelFinishedArgs& args) {
    PlayerController::Instance()->isGunControl = false;
    // The popup that follows switches it on again.
    ViewModels::TopBar().View().settingsButton->SetInteractable(false);
    if (!args.success) return DefeatGame();
    // The win is recorded before anything is shown, so the progress is stored whatever the player
    // does with the popups.
    RecordWin();
    WinGame();
    game::ShopManager::Instance()->AdvanceChains(LastCompletedLevel());
}

void GameManager::DefeatGame() {
    GameAnalytics::SendAttribution(LevelNumber(), "fail");
    HaltAvatar();
    UIManager::Instance()->ShowDefeatPopup();
}

void GameManager::RecordWin() {
    // Both events go out before LastPlayedLevel goes up, while the level just won is still the
    // current one.
    GameAnalytics::SendAttribution(LevelNumber(), "complete");
    const auto roundsLeft = static_cast<float>(PlayerController::Instance()->gunClipControl);
    CustomSetEvents(LevelState::COMPLETE, {{"Level_Name", LevelNumber()}, {"Remained_Arrow", roundsLeft}});

    PlayerData::LastPlayedLevel.Add(1);
    PlayerData::ArrowHeadShotCount.Add(1);
    const Models::LootBoxProgress progress = game::LootBoxManager::Instance()->GetLootBoxProgress(LastCompletedLevel());
    if (progress.IsFull()) progress.box->Collect();
}

void GameManager::WinGame() {
    if (const auto promo = UIModule::Get<ViewModels::CrossPromoViewModel>()) promo->InitializeCrossPromo();

    const int won = LastCompletedLevel();
    // Until the player has rated the game, wins 3, 20 and 40 ask for a rating, while 4 and 21 go
    // straight to the victory popup.
    if (PlayerData::RatedUs() || (won != kFirstRateUsLevel && won % kLevelsBetweenRateUs != 0)) return ShowVictory();
    // The rating popup is handed ShowVictory to go on with, so the victory popup waits for it
    // instead of opening alongside.
    StartRoutine(
        game::WaitUtils::Execute(true, kRateUsDelay, [] { UIManager::Instance()->ShowRateUsPopup(ShowVictory); }));
}

void GameManager::SettingsRestart() {
    ViewModels::TopBar().Model().DamageEffect.SetValue(false);
    // The model is used without a null check, so the defeat screen must exist before a restart
    // from the settings.
    UIModule::Get<ViewModels::DefeatViewModel>()->Model().AdSuccess = false;
    HaltAvatar();
    RetryGame();
}

void GameManager::RetryGame() {
    const Ref<Behaviours::LevelBehaviour> level = LevelManager::Instance()->CurrentLevel;
    // A retry under way is not started again, however often the player taps.
    if (level && level->IsAbandoned()) return;
    LeaveTheFight();
    PlayerController& avatar = *PlayerController::Instance();
    // Gives the body back to its animator: with kinematic bodies, physics no longer moves the
    // ragdoll.
    avatar.BodyAnimator().SetEnabled(true);
    avatar.RagdollBodiesIsKinematic(true);
    UIModule::Get<ViewModels::VictoryViewModel>()->Model().PointUpdate();
    // The attempt is over: nothing that happens behind the fade may still win or lose it.
    if (level) level->Abandon();
    // The level is swapped only when the cover is complete; WhileAlive drops the callback if this
    // manager is gone by then.
    UIManager::Instance()->FadeIn({}, engine::WhileAlive(*this, [this] { RestartBehindFade(); }), kLeaveLevelCover);
}

void GameManager::RestartBehindFade() {
    LevelManager::Instance()->DisposeLevel();
    UIModule::Get<ViewModels::DefeatViewModel>()->CloseImmediate();
    GameAnalytics::SendAttribution(LevelNumber(), "restart");
    // Sent before the reload, so that the reported time is that of the abandoned attempt; the
    // START event of the new load sets the clock back.
    CustomSetEvents(LevelState::RESTART);
    _restart = true;
    TutorialManager::FinishTutorial();

    const auto reload = [] {
        LevelManager::Instance()->LoadLevel();
        ResetGun();
    };
    // One frame's time as the duration makes the reveal practically immediate.
    UIManager::Instance()->FadeOut(reload, {}, Time::Delta());
}

void GameManager::DropLevel() {
    PlayerController& avatar = *PlayerController::Instance();
    avatar.isGunControl = false;
    // Speed 0 halts the avatar where it is, whereas HaltAvatar also rewinds the path.
    avatar.playerPath->SetSpeed(0);
    if (const auto promo = UIModule::Get<ViewModels::CrossPromoViewModel>()) promo->InitializeCrossPromo();
    LevelManager::Instance()->DisposeLevel();
}

void GameManager::TransitionToNextLevel() {
    LeaveTheFight();
    const auto showMap = [] {
        PlayerController::Instance()->isGunControl = false;
        // The map receives LeaveMapForLevel as its way out, so the next level is not loaded until
        // the map calls it.
        UIManager::Instance()->ShowMap(LeaveMapForLevel);
    };
    UIManager::Instance()->FadeOut(showMap, {}, Time::Delta());
}

void GameManager::LeaveForLootBox(Ref<Vessmer::Core::ViewModelBase> screen, const Models::LootBoxProgress& progress) {
    // With a box and a screen to show it, the loot box opens once the old screen has closed, and
    // the level is left in place. Otherwise the level is disposed of behind the fade and the map
    // follows.
    if (progress.box && UIModule::Get<ViewModels::LootBoxViewModel>()) {
        // The progress is captured by value, because the reference parameter may be gone when the
        // closing ends.
        screen->Close([progress] {
            ShowMoney();
            Models::LootBoxModel::LootBox(progress);
        });
        return ShowMoney();
    }
    const auto leave = [screen] {
        screen->Close();
        LevelManager::Instance()->DisposeLevel();
        Instance()->TransitionToNextLevel();
    };
    UIManager::Instance()->FadeIn({}, leave, kLeaveLevelCover);
}

void GameManager::DebugSetLevel() {
    const std::optional<int> number = engine::ParseNumber<int>(engine::Trim(levelGoToInput->GetText()));
    if (!number) return;
    // Players count levels from 1 and the store counts wins: "12" stores 11, while "0" and "-3"
    // both store 0. Text that is not a number has already ended the method.
    PlayerData::LastPlayedLevel.Set(std::max(*number, 1) - 1);
    // At 0 wins all stored preferences go, not just the level, which gives the tester a fresh
    // start.
    if (LastCompletedLevel() == 0) platform::Preferences::DeleteAll();
    UIModule::Get<ViewModels::SettingsViewModel>()->Model().Restart();
    levelNumber->SetText(levelGoToInput->GetText());
}

void GameManager::ShowInterstitial(const std::string& tag) {
    Orvex::Interstitial().Show(tag);
}

void GameManager::ShowRewardedVideo(Action onSuccess, Action onFailure, const std::string& tag) {
    // An advert that is not loaded counts as a failure and is answered at once, within this call.
    if (Orvex::RewardedVideo().IsLoaded()) {
        Orvex::RewardedVideo().Show(std::move(onSuccess), std::move(onFailure), tag);
    } else if (onFailure) {
        onFailure();
    }
}

void GameManager::OnPauseStateChanged(bool /*init*/, bool paused) {
    // Stops the change still under way: after a quick pause and resume, the older routine could
    // otherwise set its time scale last.
    m_pauseRoutine.Stop();
    m_pauseRoutine = StartRoutine(ApplyPause(paused));
}

engine::Routine GameManager::ApplyPause(bool paused) {
    // Resuming does not override the player's own mute. Sound changes at once, the time scale a
    // frame later.
    game::AudioManager::Instance()->SetMuteStatus(paused || game::AudioManager::Muted());
    co_await engine::NextFrame();
    Time::SetScale(paused ? 0 : 1);
}

engine::Routine GameManager::RecoverFromFalsePauseAtLevelStart() {
    co_await engine::NextPhysicsStep();
    // Sets the pause by what is really on screen, so a pause left over from startup ends unless a
    // popup is open.
    Paused.SetValue(UIManager::Instance()->AnyPopupActive());
}

// Coming back is a good moment to let go of what the last level left behind.
void GameManager::OnApplicationPause(bool paused) {
    if (!paused) engine::Assets::ReleaseUnused();
}

void GameManager::OnApplicationFocus(bool focused) {
    if (focused) engine::Assets::ReleaseUnused();
}

}  // namespace Managers
