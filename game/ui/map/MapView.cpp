/*
 * Runs the level map: lays out a page of pins, plays the arrival at the next level and opens other
 * screens from its buttons. The played level drives the page and its pins; `Initialize` sets it
 * and starts the arrival. `OnEnable` draws the same page without an arrival, binds the buttons and
 * starts the luck clock, and `OnDisable` drops the bindings. The continue callback is held until
 * its first use, and its absence tells the other steps that the player is leaving.
 */
#include "game/ui/map/MapView.h"

#include "game/flow/GameManager.h"
#include "game/flow/UIManager.h"
#include "game/flow/feedback/LocalizationManager.h"
#include "game/flow/feedback/VibrationManager.h"
#include "game/flow/levels/LevelManager.h"
#include "game/flow/progress/PlayerData.h"
#include "game/flow/progress/RocketLuckManager.h"
#include "game/ui/defeat/DefeatViewModel.h"
#include "game/ui/league/LeaderBoardViewModel.h"
#include "game/ui/map/LuckTries.h"
#include "game/ui/missions/MissionTrack.h"
#include "game/ui/widgets/Pop.h"
#include "sdk/ads/Orvex.h"

namespace Views {
namespace {

using Managers::LevelManager;
using Managers::UIManager;
using Models::LuckTries;
using Models::PlayerData;

constexpr float kArrivalDelay = 0.5f;
constexpr float kTrailSeconds = 1;
constexpr float kButtonPopSeconds = 0.2f;
constexpr float kClockPeriod = 60;
// A turn of the dial is 60 minutes or 12 hours: 360 / 60 = 6 and 360 / 12 = 30 degrees.
constexpr float kDegreesPerMinute = -6;
constexpr float kDegreesPerHour = -30;

int FinishedMissions() {
    const auto isDone = [](Models::missionType type) { return Models::MissionTrack::Of(type).IsDone(); };
    return static_cast<int>(std::ranges::count_if(Models::kMissionTypes, isDone));
}

void ShowBadge(SceneObject& badge, int count) {
    badge.SetActive(count > 0);
    // At nought the badge is already hidden when its label is looked up, so the search has to
    // include inactive objects.
    badge.GetComponentInChildren<engine::Text>(engine::Include::Inactive)->SetText(std::to_string(count));
}

void TurnHand(SceneObject& hand, float degrees) {
    hand.SetLocalRotation(engine::Euler({0, 0, degrees}));
}

}  // namespace

void MapView::Describe(engine::Fields<MapView>& fields) {
    fields.Add("shopButton", &MapView::shopButton);
    fields.Add("continueButton", &MapView::continueButton);
    fields.Add("dailyRewardButton", &MapView::dailyRewardButton);
    fields.Add("missionButton", &MapView::missionButton);
    fields.Add("bulletRewardButton", &MapView::bulletRewardButton);
    fields.Add("leaderBoardButton", &MapView::leaderBoardButton);
    fields.Add("rocketLuckButton", &MapView::rocketLuckButton);
    fields.Add("mapOpenSettingsButton", &MapView::mapOpenSettingsButton);
    fields.Add("rocketLuckCountText", &MapView::rocketLuckCountText);
    fields.Add("remainingTimeContainer", &MapView::remainingTimeContainer);
    fields.Add("remainingTimeText", &MapView::remainingTimeText);
    fields.Add("hourHandImage", &MapView::hourHandImage);
    fields.Add("minuteHandImage", &MapView::minuteHandImage);
    fields.Add("mapScrollRect", &MapView::mapScrollRect);
    fields.Add("trailPoints", &MapView::trailPoints);
    fields.Add("loopBackPinTrail", &MapView::loopBackPinTrail);
    fields.Add("regions", &MapView::regions);
    fields.Add("missionNotificationObje", &MapView::missionNotificationObje);
    fields.Add("rocketpassNotificationObject", &MapView::rocketpassNotificationObject);
}

void MapView::OnEnable() {
    mapState = true;
    m_isVideoPending = false;
    continueButton->SetInteractable(true);
    bulletRewardButton->Object().SetActive(ZandrelGames::OrvexModule::Orvex::RewardedVideo().IsLoaded());
    BindButtons();
    // The pins drop their marks while the map is away, as it is for the shop.
    ShowPage();
    RefreshBadges();
    m_bindings += Vessmer::Core::ViewModelBase::Deactivated().Add(this, [this](auto& /*screen*/) { RefreshBadges(); });
    game::RocketLuckManager::Instance()->CheckOpen();
    StartRoutine(UpdateRocketLuckClock());
}

void MapView::OnDisable() {
    m_bindings.Clear();
    mapState = false;
}

// `NextPin` and `ShowPage` divide by the number of pins and look them up by the remainder, so
// `trailPoints` needs at least one pin and keys that run from 0 without a gap.
void MapView::Initialize(int lastPlayedLevel, Action onContinueClicked) {
    m_playedLevel = std::max(lastPlayedLevel, 0);
    m_continueCallback = std::move(onContinueClicked);
    ShowPage();
    mapScrollRect->SetNormalizedPosition(trailPoints.at(NextPin()).scroll);
    HighlightLastPassedPin();
    // If the previous arrival were still running, two routines would light the same dots.
    m_arrival.Stop();
    m_arrival = StartRoutine(AnimateToNextLevel());
}

// With 10 pins and played level 23 the page is 2 and 20 levels lie before it: the pins read 21 to
// 30, pins 0 to 2 are passed and the loop-back pin reads 20.
void MapView::ShowPage() {
    const int page = m_playedLevel / PinsPerPage();
    const int levelsBefore = page * PinsPerPage();
    ShowRegion(page);
    for (const auto& [index, trail] : trailPoints) {
        trail.ShowLevel(levelsBefore + index + 1, index < NextPin());
        // The next pin is not passed yet, but the way to it is lit, hence `<=` here.
        // `AnimateToNextLevel` puts those dots out again to light them one by one.
        trail.LightDots(index <= NextPin());
    }
    loopBackPinTrail.SetVisible(page > 0);
    loopBackPinTrail.ShowLevel(levelsBefore, true);
    loopBackPinTrail.LightDots(true);
}

// A region matches when its object's name equals the level's region. Without a match, page 5 of 4
// regions takes index 1.
void MapView::ShowRegion(int page) const {
    if (regions.empty()) return;
    const std::string own = LevelManager::Instance()->RegionOfLevelToPlay();
    const auto mapped = std::ranges::find(regions, own, [](const Ref<SceneObject>& region) { return region->Name(); });
    // A level built on a region that the map has no picture of shows the pages' round of regions.
    const Ref<SceneObject> shown = mapped != regions.end() ? *mapped : regions[page % std::ssize(regions)];
    for (const Ref<SceneObject>& region : regions) region->SetActive(region == shown);
}

void MapView::HighlightLastPassedPin() {
    // These shrinks are still running when the last passed pin is set to full size below, so its
    // ring closes at once. The loop-back pin is not among them and keeps its ring until
    // `AnimateToNextLevel` shrinks it.
    for (const auto& [index, trail] : trailPoints) trail.ShrinkHighlight();
    loopBackPinTrail.highlight->SetActive(false);
    // Played level 0 or 1 gets no ring. After that, a remainder of 0 puts the last passed level on
    // the page before: with 10 pins, level 20 rings the loop-back pin.
    if (m_playedLevel <= 1) return;
    (NextPin() == 0 ? loopBackPinTrail : trailPoints.at(NextPin() - 1)).ShowHighlight();
}

engine::Routine MapView::AnimateToNextLevel() {
    const PinTrail& next = trailPoints.at(NextPin());
    next.LightDots(false);
    HideUntilPop(continueButton->Object());
    HideUntilPop(shopButton->Object());
    leaderBoardButton->Object().SetActive(false);
    co_await engine::RealSeconds(kArrivalDelay);

    leaderBoardButton->Object().SetActive(true);
    loopBackPinTrail.ShrinkHighlight();
    for (const Ref<OnOffIndicator>& dot : next.indicators) {
        dot->SetState(true);
        game::VibrationManager::Haptic(game::VibrationType::Soft);
        // The dots share one second, so four of them take 0.25 s each. A pin without dots never
        // gets to this division.
        co_await engine::RealSeconds(kTrailSeconds / static_cast<float>(next.indicators.size()));
    }

    next.PulseHighlight();
    PopIn(shopButton->Object(), kButtonPopSeconds);
    PopIn(continueButton->Object(), kButtonPopSeconds).OnComplete([this] { OfferDailyReward(); });
}

void MapView::OfferDailyReward() const {
    UIManager& ui = *UIManager::Instance();
    // The offer comes when the continue button has popped in, and the player may have pressed it
    // by then.
    const bool isLeaving = !m_continueCallback;
    if (isLeaving || PlayerData::IsTodayRewardTaken() || PlayerData::IsDailyRewardShowed()) return;
    if (m_playedLevel >= ui.DailyRewardLevelUnlock && !ui.AnyPopupActive()) ui.DailyRewardPopupOpen();
}

void MapView::BindButtons() {
    m_bindings += continueButton->OnClick().Add(this, &MapView::ContinueButtonClick);
    m_bindings += bulletRewardButton->OnClick().Add(this, &MapView::RewardedContinue);
    m_bindings += shopButton->OnClick().Add(this, &MapView::OnShopButtonClick);
    m_bindings += rocketLuckButton->OnClick().Add(this, &MapView::RocketLuckButtonClick);
    m_bindings += leaderBoardButton->OnClick().Add([] { UIManager::Instance()->ShowLeaderBoard(); });
    m_bindings += dailyRewardButton->OnClick().Add([] { UIManager::Instance()->DailyRewardPopupOpen(); });
    m_bindings += missionButton->OnClick().Add([] { UIManager::Instance()->MissionPopupOpen(); });
    m_bindings += mapOpenSettingsButton->OnClick().Add([] { UIManager::Instance()->MapSettingsPopupOpen(); });
}

void MapView::RefreshBadges() {
    const auto league = UIModule::Get<ViewModels::LeaderBoardViewModel>();
    ShowBadge(*missionNotificationObje, FinishedMissions());
    ShowBadge(*rocketpassNotificationObject, league ? league->GetUnlockedRewardsCount() : 0);
}

void MapView::ContinueButtonClick() {
    // Emptied before the call, so the callback runs once even if it leads back here.
    if (const Action callback = std::exchange(m_continueCallback, {})) callback();
    continueButton->SetInteractable(false);
    UIManager::Instance()->InGamePanel->SetActive(true);
}

void MapView::RewardedContinue() {
    AskForVideo("MapBulletReward", [this] {
        if (!m_continueCallback) return;
        UIModule::Get<ViewModels::DefeatViewModel>()->Model().AdSuccess = true;
        ContinueButtonClick();
    });
}

void MapView::OnShopButtonClick() {
    UIManager::Instance()->ShowShopPopup();
    if (!UIManager::Instance()->AnyPopupActive()) return;
    Object().SetActive(false);
    // Hiding the object runs `OnDisable`, which clears the flag, so it has to be raised
    // afterwards.
    mapState = true;
}

void MapView::RocketLuckButtonClick() {
    AskForVideo("RocketLuck_From_Rewarded", [this] {
        // Spending moves the refill date on, so a refill that is already due must come first: with
        // 1 try left from yesterday this ends at 2, and without it at 0 with a wait until the next
        // midnight.
        LuckTries::RefillIfDue();
        LuckTries::Spend();
        ShowLuckTries();
        game::RocketLuckManager::Instance()->OpenRocketLuck();
    });
}

void MapView::AskForVideo(const std::string& tag, Action onWatched) {
    // Both video buttons share the flag, so a request made while another is pending is dropped.
    if (std::exchange(m_isVideoPending, true)) return;
    const auto watched = [this, onWatched = std::move(onWatched)] {
        if (std::exchange(m_isVideoPending, false)) onWatched();
    };
    const auto failed = [this] { m_isVideoPending = false; };
    Managers::GameManager::ShowRewardedVideo(engine::WhileAlive(*this, watched), engine::WhileAlive(*this, failed),
                                             tag);
}

engine::Routine MapView::UpdateRocketLuckClock() {
    while (true) {
        LuckTries::RefillIfDue();
        ShowLuckTries();
        co_await engine::Seconds(kClockPeriod);
    }
}

void MapView::ShowLuckTries() {
    const int tries = LuckTries::Left();
    rocketLuckCountText->SetText(Format("{0}/{1}", tries, LuckTries::kMax));
    rocketLuckButton->SetInteractable(tries > 0);
    remainingTimeContainer->SetActive(tries < LuckTries::kMax);

    const auto text = game::LocalizationManager::GetLocalizationString;
    // A full count has no refill to wait for: the hidden clock stands at nought.
    const TimeSpan wait = tries < LuckTries::kMax ? LuckTries::TimeToRefill() : TimeSpan();
    remainingTimeText->SetText(Format("{0}{1} {2}{3}", wait.Hours(), text("H"), wait.Minutes(), text("M")));
    // Whole hours and minutes only: 5 h 20 min left turns the hands to -150 and -120 degrees.
    TurnHand(*hourHandImage, kDegreesPerHour * static_cast<float>(wait.Hours()));
    TurnHand(*minuteHandImage, kDegreesPerMinute * static_cast<float>(wait.Minutes()));
}

}  // namespace Views
