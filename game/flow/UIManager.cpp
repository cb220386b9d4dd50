/*
 * Opens the game's screens, tracks which popups are open, and covers or uncovers the picture with
 * a fading layer. A typical call puts its callback into the screen's model and then opens the
 * screen. The activation handler bound in Awake lists the popup, closes the one before it and
 * pauses the game; the deactivation handler ends the pause once the list is empty. Level-end
 * popups open after a delay, while winnings are counted at once. The map is not a popup but an
 * object switched on and off.
 */
#include "game/flow/UIManager.h"

#include "engine/audio/AudioSource.h"
#include "game/combat/weapons/GunBehaviour.h"
#include "game/combat/weapons/GunHandle.h"
#include "game/enemies/cameras/CameraManager.h"
#include "game/flow/GameManager.h"
#include "game/flow/feedback/AudioManager.h"
#include "game/flow/feedback/VibrationManager.h"
#include "game/flow/hud/DistanceGUIManager.h"
#include "game/flow/hud/TargetUIManager.h"
#include "game/flow/progress/PlayerData.h"
#include "game/flow/shop/InventoryManager.h"
#include "game/flow/utilities/WaitUtils.h"
#include "game/ui/crosspromo/CrossPromoViewModel.h"
#include "game/ui/dailyreward/DailyRewardViewModel.h"
#include "game/ui/defeat/DefeatViewModel.h"
#include "game/ui/league/LeaderBoardViewModel.h"
#include "game/ui/lootbox/LootBoxViewModel.h"
#include "game/ui/map/MapView.h"
#include "game/ui/missions/MissionViewModel.h"
#include "game/ui/rateus/RateUsViewModel.h"
#include "game/ui/settings/MapSettingsViewModel.h"
#include "game/ui/settings/SettingsViewModel.h"
#include "game/ui/shop/ShopViewModel.h"
#include "game/ui/startmenu/StartMenuViewModel.h"
#include "game/ui/topbar/TopBarViewModel.h"
#include "game/ui/victory/VictoryViewModel.h"

namespace Managers {
namespace {

using namespace ViewModels;
using Vessmer::Core::ViewModelBase;

constexpr float kVictoryDelay = 3.5f;
constexpr float kImmediateVictoryDelay = 4;
constexpr float kDefeatDelay = 1;

constexpr int kExplosionMoney = 200;
// Paid for each round left in the clip, up to the cap below: two rounds pay 200, five pay 300.
constexpr int kMoneyPerSpareRound = 100;
constexpr int kMaxPaidRounds = 3;
constexpr int kMoneyPerLeaguePoint = 10;

template <class... Types>
bool IsAnyOf(const ViewModelBase& screen) {
    return (dynamic_cast<const Types*>(&screen) || ...);
}

// Decides which screens pause the game and close the popup before them. The leaderboard, the map
// settings and the start menu are not listed, so they open without doing either.
bool IsPopup(const ViewModelBase& screen) {
    return IsAnyOf<ShopViewModel, DefeatViewModel, VictoryViewModel, LootBoxViewModel, SettingsViewModel,
                   RateUsViewModel, DailyRewardViewModel, CrossPromoViewModel, MissionViewModel>(screen);
}

// The popup's own source follows the player's sound switch and not the mute of a pause. Setting it
// after Open gives it the last word over what opening does to the source.
void OpenWithSoundSetting(ViewModelBase& screen) {
    screen.Open();
    if (auto* source = screen.view->contentRoot->FindComponent<engine::AudioSource>()) {
        source->SetMute(game::AudioManager::Muted());
    }
}

/// A screen that the scene does not have counts as closed at once.
template <class TViewModel>
void OpenWithCloseAction(Action onClosed) {
    if (const Ref<TViewModel> screen = UIModule::Get<TViewModel>()) {
        // Set before opening, and also when empty, so that an action from an earlier opening is
        // not run again.
        screen->Model().CloseAction = std::move(onClosed);
        screen->Open();
    } else if (onClosed) {
        onClosed();
    }
}

void Increase(Subject<int>& counter, int amount) {
    counter.SetValue(counter.Value() + amount);
}

void OpenLevelEndPopup(ViewModelBase& popup) {
    if (const auto feedback = game::DistanceGUIManager::distanceGUI()) feedback->DistancePanel->SetActive(false);
    TopBar().Model().HeadDistanceIndicatorVisible.SetValue(false);
    TopBar().View().settingsButton->SetInteractable(true);
    OpenWithSoundSetting(popup);
}

void ShowLevelLabel() {
    // The label counts from one: with three levels won it shows 4.
    TopBar().Model().Level.SetValue(GameManager::LevelNumber());
    TopBar().Model().LevelIndicatorVisible.SetValue(true);
    TopBar().Open();
}

}  // namespace

void UIManager::Describe(engine::Fields<UIManager>& fields) {
    fields.Add("_fade", &UIManager::_fade);
    fields.Add("_mapView", &UIManager::_mapView);
    fields.Add("InGamePanel", &UIManager::InGamePanel);
    fields.Add("TapToPlay", &UIManager::TapToPlay);
    fields.Add("DailyRewardLevelUnlock", &UIManager::DailyRewardLevelUnlock);
    fields.Operation("ShowShopOnTop", &UIManager::ShowShopOnTop);
}

void UIManager::Awake() {
    Screen::Activated().Add(this, &UIManager::OnViewModelActivated);
    Screen::Deactivated().Add(this, &UIManager::OnViewModelDeactivated);
}

void UIManager::InitializeUi() {
    UIModule::Instance()->InitializeModule();
    if (const auto daily = UIModule::Get<DailyRewardViewModel>()) daily->AdjustDailyRewards();
    // The label below needs the top bar, so a scene without one ends its set-up here.
    if (!UIModule::Get<TopBarViewModel>()) return;
    game::InventoryManager::ShowBalance();
    ShowLevelLabel();
}

void UIManager::FadeIn(Action onStart, Action onComplete, float duration, float delay) {
    if (_fade->Alpha() >= 1) return;
    _fade->Object().SetActive(true);
    Fade(1, std::move(onStart), std::move(onComplete), duration, delay);
}

void UIManager::FadeOut(Action onStart, Action onComplete, float duration, float delay) {
    if (_fade->Alpha() <= 0) {
        if (onStart) onStart();
        if (onComplete) onComplete();
        return;
    }
    // The layer goes off before the callback runs, so a callback that starts a new FadeIn can
    // switch it on again. The other way round, the new fade would be hidden.
    const auto finish = [layer = _fade, onComplete = std::move(onComplete)] {
        layer->Object().SetActive(false);
        if (onComplete) onComplete();
    };
    Fade(0, std::move(onStart), finish, duration, delay);
}

void UIManager::Fade(float alpha, Action onStart, Action onComplete, float duration, float delay) {
    // Unscaled, because a tween on game time would stand still while a popup holds the game.
    engine::UiTweens::Fade(*_fade, alpha, duration)
        .SetDelay(delay)
        .Unscaled()
        .OnStart(std::move(onStart))
        .OnComplete(std::move(onComplete));
}

void UIManager::ShowVictoryPopup(int earnedMoney, Action onPopupClosed, bool immediate) {
    // Counted before the wait, while the gun's clip and the explosion flag still describe the
    // attempt just won.
    CountWinnings(earnedMoney);
    Models::VictoryModel& model = UIModule::Get<VictoryViewModel>()->Model();
    model.CompletedInteraction.SetValue(false);
    model.closeAction = std::move(onPopupClosed);
    model.InitializeAdStateTracking();

    StartRoutine(game::WaitUtils::Execute(true, immediate ? kImmediateVictoryDelay : kVictoryDelay, [] {
        TopBar().Model().ShowMoney.SetValue(true);
        // The fight is over: its weapon button comes back with the next level.
        TopBar().View().changeWeaponButton->Object().SetActive(false);
        GameManager::ShowInterstitial("VictoryScreenIntersShow");
        OpenLevelEndPopup(*UIModule::Get<VictoryViewModel>());
    }));
}

// With the counters at zero, 1000 earned, an explosion, two rounds left and no head money give
// 1000 + 0 + 200 + 200 = 1400, hence 140 league points. The division drops a remainder, so 1405
// would also give 140.
void UIManager::CountWinnings(int earnedMoney) {
    Models::VictoryModel& model = UIModule::Get<VictoryViewModel>()->Model();
    const int spareRounds = game::GunHandle::Instance()->SelectedGun().Clip;

    // The exchange clears the flag as it is read, so the same explosion is not paid for twice.
    if (std::exchange(isExplosionHappened, false)) Increase(model.ExMoney, kExplosionMoney);
    model.OneShotMoney.SetValue(std::min(spareRounds, kMaxPaidRounds) * kMoneyPerSpareRound);
    Increase(model.HeadMoney, game::TargetUIManager::Instance()->CalculateEarnedMoneyForWin());
    Increase(model.EarnedMoney,
             earnedMoney + model.HeadMoney.Value() + model.ExMoney.Value() + model.OneShotMoney.Value());
    // Not part of the sum above: this amount reaches the total only if the caller has put it in
    // earnedMoney.
    model.LevelComplete.SetValue(kLevelCompleteMoney);
    UIModule::Get<LeaderBoardViewModel>()->Model().SaveLeagueData(model.EarnedMoney.Value() / kMoneyPerLeaguePoint);
}

void UIManager::ShowDefeatPopup(Action onPopupClosed) {
    Models::DefeatModel& model = UIModule::Get<DefeatViewModel>()->Model();
    model.closeAction = std::move(onPopupClosed);
    model.InitializeAdState();
    game::VibrationManager::VibrateHigh(game::VibrationPreset::Error);
    StartRoutine(
        game::WaitUtils::Execute(true, kDefeatDelay, [] { OpenLevelEndPopup(*UIModule::Get<DefeatViewModel>()); }));
}

void UIManager::ShowShopPopup(Action onClosed) {
    const Ref<ShopViewModel> shop = UIModule::Get<ShopViewModel>();
    // The callback is dropped here without being run, unlike in OpenWithCloseAction.
    if (!shop) return;
    shop->Model().customCloseAction = std::move(onClosed);
    shop->Model().Initialize();
    TopBar().Model().ShowMoney.SetValue(true);
    OpenWithSoundSetting(*shop);
}

void UIManager::ShowShopOnTop() {
    // The flag is up only during this call, and the activation handler reads it while the shop
    // opens. m_currentPopup therefore keeps naming the popup beneath, which is the one that the
    // next ordinary popup closes.
    m_openOnTop = true;
    ShowShopPopup(engine::WhileAlive(*this, [this] {
        if (IsOpen(UIModule::Get<VictoryViewModel>()) || IsOpen(UIModule::Get<LootBoxViewModel>())) {
            TopBar().Model().ShowMoney.SetValue(true);
        }
    }));
    m_openOnTop = false;
}

void UIManager::ShowLeaderBoard(Action onPopupClosed) {
    UIModule::Get<LeaderBoardViewModel>()->Model().Initialize();
    OpenWithCloseAction<LeaderBoardViewModel>(std::move(onPopupClosed));
}

void UIManager::ShowRateUsPopup(Action onPopupClosed) {
    OpenWithCloseAction<RateUsViewModel>(std::move(onPopupClosed));
}

void UIManager::MissionPopupOpen(Action onPopupClosed) {
    OpenWithCloseAction<MissionViewModel>(std::move(onPopupClosed));
}

void UIManager::MapSettingsPopupOpen(Action onPopupClosed) {
    OpenWithCloseAction<MapSettingsViewModel>(std::move(onPopupClosed));
}

void UIManager::ShowStartMenuPopup() {
    // The map takes the menu's place, so the menu stays shut while it is up.
    if (_mapView && _mapView->Object().IsActive()) return;
    UIModule::Get<StartMenuViewModel>()->Open();
}

void UIManager::DailyRewardPopupOpen() {
    const Ref<DailyRewardViewModel> daily = UIModule::Get<DailyRewardViewModel>();
    if (!daily) return;
    Models::PlayerData::IsDailyRewardShowed.Set(true);
    OpenWithSoundSetting(*daily);
}

void UIManager::ShowMap(Action onContinueClicked) {
    UIModule::Get<StartMenuViewModel>()->CloseImmediate();
    _mapView->Object().SetActive(true);
    _mapView->Initialize(GameManager::LastCompletedLevel(), std::move(onContinueClicked));
    TopBar().Model().ShowMoney.SetValue(true);
    TopBar().Model().LevelIndicatorVisible.SetValue(false);
}

bool UIManager::MapShown() const {
    return _mapView && _mapView->Object().IsActive();
}

void UIManager::HideMap() {
    _mapView->Object().SetActive(false);
    // Left for a level, perhaps from beneath the shop, whose closing must not bring it back.
    _mapView->mapState = false;
    game::CameraManager::Instance()->SetGameState(game::CameraManager::GameState::PlayerTPS);
    TopBar().View().levelIndicator->SetColor(engine::kWhite);
    // Reads the saved level anew, so that level has to be advanced before the map is hidden for
    // the label to show the new number.
    ShowLevelLabel();
}

void UIManager::OnViewModelActivated(Screen& screen) {
    if (IsPopup(screen)) {
        if (!IsOpen(screen)) m_activePopups.emplace_back(screen);
        if (!m_openOnTop) {
            // The new popup is already listed when the old one closes, so the list does not run
            // empty in between and the pause holds. Opening the current popup again leaves it
            // open, as it is then its own predecessor.
            const Ref<Screen> previous = std::exchange(m_currentPopup, screen);
            if (previous && previous != m_currentPopup) previous->Close();
        }
    }
    if (AnyPopupActive()) GameManager::Instance()->Paused.SetValue(true);
}

void UIManager::OnViewModelDeactivated(Screen& screen) {
    std::erase(m_activePopups, Ref(screen));
    // With a popup still open beneath, such as the victory screen under the shop, the game stays
    // paused.
    if (!AnyPopupActive()) GameManager::Instance()->Paused.SetValue(false);
}

bool UIManager::IsOpen(Ref<Screen> popup) const {
    return std::ranges::count(m_activePopups, popup) > 0;
}

}  // namespace Managers
