/*
 * Carries out the ways to leave the defeat popup. Continue and Skip go through AskForVideo, which
 * runs their action only after a video was watched, while Retry needs none. Leave sets m_left,
 * which turns away later attempts, and withdraws the video offer. BeginShowing must run for each
 * showing, because m_left starts out true and is cleared nowhere else.
 */
#include "game/ui/defeat/DefeatModel.h"

#include "engine/animation/Animator.h"
#include "game/combat/avatar/PlayerController.h"
#include "game/combat/weapons/GunBehaviour.h"
#include "game/combat/weapons/GunHandle.h"
#include "game/flow/GameManager.h"
#include "game/flow/UIManager.h"
#include "game/flow/progress/PlayerData.h"
#include "game/flow/utilities/WaitUtils.h"
#include "game/ui/defeat/DefeatViewModel.h"
#include "game/ui/topbar/TopBarViewModel.h"
#include "sdk/ads/Orvex.h"

namespace Models {
namespace {

using game::WaitUtils;
using Managers::GameManager;
using Managers::UIManager;

// In real seconds.
constexpr float kAfterVideoDelay = 0.05f;
constexpr float kFadeSeconds = 1;

ViewModels::DefeatViewModel& Screen() {
    return *UIModule::Get<ViewModels::DefeatViewModel>();
}

// Handed to the fade by SkipButton. The avatar goes back from ragdoll physics to its animator
// before the level is dropped and the game moves on.
void SkipBehindFade() {
    game::PlayerController& avatar = *game::PlayerController::Instance();
    avatar.BodyAnimator().SetEnabled(true);
    avatar.RagdollBodiesIsKinematic(true);
    GameManager::DropLevel();
    Screen().CloseImmediate();
    GameManager::Instance()->SkipGame();
}

}  // namespace

void DefeatModel::InitializeAdState() {
    CanWatchAd.SetValue(ZandrelGames::OrvexModule::Orvex::RewardedVideo().IsLoaded());
}

void DefeatModel::BeginShowing() {
    m_left = false;
    VideoPending.SetValue(false);
}

void DefeatModel::Retry() {
    // A tap and the end of the countdown can both lead here; the second finds the popup already
    // left and does nothing.
    if (m_left) return;
    Leave();
    AdSuccess = false;
    // RetryGame is called right away, but the close action waits for one real second.
    WaitUtils::WaitAndDo(true, kFadeSeconds, engine::WhileAlive(Screen(), [this] { RunCloseAction(); }));
    GameManager::Instance()->RetryGame();
    game::GunHandle::ReInitialize(false, false, true);
}

void DefeatModel::Continue() {
    AskForVideo("DefeatRewardVideo", [this] {
        WaitUtils::WaitAndDo(true, kAfterVideoDelay, engine::WhileAlive(Screen(), [this] { RestartWithRockets(); }));
    });
}

void DefeatModel::Skip() {
    AskForVideo("GetSkipRewardShow", [this] { SkipButton(); });
}

void DefeatModel::OpenShop() {
    // Opening the shop does not count as leaving, so the other ways stay open when the popup
    // returns.
    if (m_left || VideoPending.Value()) return;
    UIManager::Instance()->ShowShopPopup([] {
        ViewModels::TopBar().Model().ShowMoney.SetValue(true);
        Screen().Open();
    });
}

void DefeatModel::AskForVideo(const std::string& tag, Action onWatched) {
    if (m_left || VideoPending.Value()) return;
    const auto watched = [this, onWatched = std::move(onWatched)] {
        // Retry is possible while a video is pending, and Leave then clears the flag. A video that
        // ends after that must not restart or skip the level as well.
        if (!VideoPending.Value()) return;
        Leave();
        onWatched();
    };
    const auto failed = [this] { VideoPending.SetValue(false); };

    // The flags are set before the request, so that a callback arriving during the call is not
    // overwritten afterwards.
    AdSuccess = false;
    VideoPending.SetValue(true);
    Locked.SetValue(true);
    GameManager::ShowRewardedVideo(engine::WhileAlive(Screen(), watched), engine::WhileAlive(Screen(), failed), tag);
    // Locked covers only the call itself; VideoPending stays true until the video is watched,
    // fails, or the popup is left.
    Locked.SetValue(false);
}

void DefeatModel::Leave() {
    m_left = true;
    CanWatchAd.SetValue(false);
    VideoPending.SetValue(false);
}

void DefeatModel::RestartWithRockets() {
    RunCloseAction();
    GameManager::Instance()->RetryGame();
    AdSuccess = true;
    game::GunBehaviour::Instance()->GunReset();
}

void DefeatModel::SkipButton() {
    PlayerData::LastPlayedLevel.Add(1);
    UIManager::Instance()->FadeIn({}, SkipBehindFade, kFadeSeconds);
}

void DefeatModel::RunCloseAction() {
    ViewModels::TopBar().Model().ShowMoney.SetValue(false);
    // Emptied before it runs, so one action runs at most once and may set a new one itself.
    if (const Action action = std::exchange(closeAction, {})) action();
}

}  // namespace Models
