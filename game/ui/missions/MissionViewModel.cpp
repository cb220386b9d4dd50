/*
 * Connects the mission screen to the saved missions. A claim, plain or after a video, ends in
 * `Claim`, which completes a step, pays its coins and redraws all the rows. `Refresh` also runs on
 * binding and when the language changes.
 */
#include "game/ui/missions/MissionViewModel.h"

#include "engine/ui/localization/Locale.h"
#include "game/flow/GameManager.h"
#include "game/flow/utilities/WaitUtils.h"
#include "game/ui/rewards/Rewards.h"
#include "game/ui/topbar/TopBarViewModel.h"

namespace ViewModels {
namespace {

using Models::kMissionTypes;
using Models::MissionTrack;
using Models::missionType;

constexpr int kVideoPayments = 2;
constexpr float kSecondsBetweenVideos = 1;
constexpr float kShowcaseSeconds = 2;

}  // namespace

void MissionViewModel::Describe(engine::Fields<MissionViewModel>& fields) {
    fields.Extends<ViewModelBase>();
    fields.Add("missionDataType", &MissionViewModel::missionDataType);
}

void MissionViewModel::Bind() {
    m_bindings += View().closeButton->OnClick().Add([this] { Close(); });
    for (const missionType mission : kMissionTypes) {
        m_bindings += View().ClaimButton(mission).OnClick().Add([this, mission] { Claim(mission, 1); });
        m_bindings += View().AdButton(mission).OnClick().Add([this, mission] { ClaimWithAd(mission); });
        // Has to come before `Refresh`, which compares the counters with the saved targets.
        MissionTrack::Of(mission).RefreshTarget();
    }
    m_bindings += engine::Locale::Changed().Add(this, [this] { Refresh(); });
    Refresh();
}

void MissionViewModel::Unbind() {
    // The shaking loops forever, so it has to be stopped by hand.
    for (const missionType mission : kMissionTypes) View().Row(mission).AnimControl(false);
}

void MissionViewModel::Refresh() {
    if (!View().IsActive()) return;
    TopBar().OnShowMoneyChanged(true, true);
    for (const missionType mission : kMissionTypes) {
        const MissionTrack& track = MissionTrack::Of(mission);
        View().Row(mission).Show(track);
        View().ClaimButton(mission).SetInteractable(track.IsDone());
        View().AdButton(mission).SetInteractable(track.IsDone());
    }
}

void MissionViewModel::Claim(missionType mission, int times) {
    if (missionDataType != DataType::ArrowMission) return;
    // The step is completed once however often it is paid: a video on a 500 coin step pays 500
    // twice and moves on one step. `CompleteStep` checks the target again, so if a plain claim
    // used up the step while the video ran, nothing is paid unless the next target is reached too.
    if (const std::optional<int> coins = MissionTrack::Of(mission).CompleteStep()) {
        for (int paid = 0; paid < times; ++paid) game::Rewards::PayCoins(*coins, View().ClaimButton(mission).Object());
    }
    Refresh();
}

void MissionViewModel::ClaimWithAd(missionType mission) {
    // The type is tested first, so a call for another type does not set the lock. The lock covers
    // the video buttons of all missions.
    if (missionDataType != DataType::ArrowMission || std::exchange(m_blockButtons, true)) return;
    // The lock is lifted by this timer, not by the video, so it does not depend on how the video
    // ends.
    StartRoutine(game::WaitUtils::Execute(true, kSecondsBetweenVideos, [this] { m_blockButtons = false; }));
    const auto pay = engine::WhileAlive(*this, [this, mission] { Claim(mission, kVideoPayments); });
    Managers::GameManager::ShowRewardedVideo(pay, {}, MissionTrack::Of(mission).videoTag);
}

void MissionViewModel::OnCanWatchAdsSetOrChanged(bool /*init*/, bool canWatch) {
    for (const missionType mission : kMissionTypes) View().AdButton(mission).SetInteractable(canWatch);
}

void MissionViewModel::showcaseFx(const Template& fx, const SceneObject& at) {
    // The copy is placed under this object and removed after two seconds.
    engine::Destroy(engine::Instantiate(fx, at.Position(), engine::Euler(0, 0, 0), Object()), kShowcaseSeconds);
}

void MissionViewModel::UnlockButtons(float delay) {
    Invoke(delay, [this] { m_blockButtons = false; });
}

}  // namespace ViewModels
