/*
 * Keeps the current level, the level timer and the parameters for the next level events, all in
 * one state for the run. Loading makes a level current before its own Load runs, and unloading
 * clears it only when the level reports back. The event functions take the waiting parameters and
 * pass them to the analytics services that exist. The timer listens to pauses and leaves their
 * length out of the level's duration.
 */
#include "sdk/foundation/startup/LevelUtility.h"

#include "sdk/analytics/Mirabo.h"
#include "sdk/analytics/MiraboUtility.h"
#include "sdk/foundation/framework/managers/PauseStateManager.h"
#include "sdk/foundation/logging/LogManager.h"
#include "sdk/foundation/startup/LevelBase.h"
#include "sdk/foundation/startup/PlayerData.h"
#include "sdk/foundation/startup/PlayerDataManager.h"

namespace ZandrelGames::GameUtilities {

namespace {

using engine::DateTime;
using engine::ValueMap;
using MiraboModule::IAdjustAnalyticsService;
using MiraboModule::IEngineAnalyticsService;
using MiraboModule::IFirebaseAnalyticsService;
using MiraboModule::Mirabo;
using Extra = std::optional<ValueMap>;

struct Levels {
    // Not owned: the level must stay alive from LoadLevel until its unload has completed.
    LevelBase* current = nullptr;
    Extra levelUp;
    Extra levelStart;
    Extra levelComplete;
    Extra levelFail;
    LevelTimeStat timeStat;
    bool timerInitialized = false;
    // Set while a pause is open; the matching resume turns it into an interval and clears it.
    std::optional<DateTime> pauseStart;
    std::optional<DateTime> pauseEnd;
};

Levels& State() {
    return engine::PerRun<Levels>::Get();
}

Utilities::ILog& Logger() {
    return Utilities::LogManager::GetLogger("LevelUtility");
}

/// A game without one of the services simply does not send to it.
template <class TService, class Send>
void SendTo(const Send& send) {
    if (TService* service = Mirabo::Service<TService>()) send(*service);
}

void SendAttribution(std::uint64_t level, std::string_view type) {
    const std::string name = MiraboModule::MiraboUtility::GetLevelEventName(level, type);
    SendTo<IAdjustAnalyticsService>([&](auto& service) { service.SendCustom(name); });
}

std::string FirebaseLevelName(std::uint64_t level) {
    return engine::Format("level{0}", level);
}

IEngineAnalyticsService::Index StoredLevel() {
    // The start, complete and fail events give the engine service this stored level, while the
    // other services get the level passed in.
    return static_cast<int>(PlayerData::Level());
}

/// Hands the parameters over and leaves none behind.
Extra Take(Extra& extra) {
    return std::exchange(extra, std::nullopt);
}

void OnPause(bool init, bool paused) {
    Levels& state = State();
    // Pauses count only while a level is being timed, so one that begins between two levels is
    // ignored.
    if (init || !state.timeStat.StartTime) return;
    if (paused) {
        state.pauseStart = DateTime::UtcNow();
        return;
    }
    state.pauseEnd = DateTime::UtcNow();
    // A resume with no recorded beginning has no length to subtract, so it adds no interval.
    if (!state.pauseStart) return;
    const std::pair interval{*state.pauseStart, *state.pauseEnd};
    state.timeStat.PauseIntervals.push_back(interval);
    Logger().InfoFormat("Level had been paused for {0} seconds.", (interval.second - interval.first).TotalSeconds());
    state.pauseStart.reset();
    state.pauseEnd.reset();
}

}  // namespace

// The time from start to end less the recorded pauses: a level of 100 seconds with pauses of 15
// and 5 lasts 80. Without both a start and an end it is 0.
double LevelTimeStat::Duration() const {
    if (!StartTime || !EndTime) return 0;
    double paused = 0;
    for (const auto& [from, to] : PauseIntervals) paused += (to - from).TotalSeconds();
    return (*EndTime - *StartTime).TotalSeconds() - paused;
}

LevelBase* LevelUtility::CurrentLevel() {
    return State().current;
}

void LevelUtility::LoadLevel(LevelBase& levelBase, engine::Action onLoaded, engine::Action onLoading) {
    if (State().current) return Logger().Error("Current Level is not unloaded!");
    // Set before the load because a template's behaviour looks up the current level as it wakes,
    // and without it the load would never complete.
    State().current = &levelBase;
    levelBase.Load(std::move(onLoaded), std::move(onLoading));
}

void LevelUtility::UnloadCurrentLevel(engine::Action onUnloaded, engine::Action onUnloading) {
    LevelBase* level = State().current;
    if (!level) return Logger().Error("CurrentLevel is already null");
    const auto unloaded = [onUnloaded = std::move(onUnloaded)] {
        // Cleared before the caller's callback, so that the callback can load the next level
        // without being refused. Until then the level stays current, which a template's behaviour
        // relies on while it is destroyed.
        State().current = nullptr;
        if (onUnloaded) onUnloaded();
    };
    level->Unload(unloaded, std::move(onUnloading));
}

void LevelUtility::LevelUp(bool sendEvent, bool autoSave) {
    const std::uint64_t level = PlayerData::Level() + 1;
    PlayerData::SetLevel(level);
    Logger().InfoFormat("Level is now {0}", level);
    if (autoSave) PlayerDataManager::Save();
    // Taken even when no event is sent; otherwise these parameters would go out with a later
    // level-up.
    const Extra extra = Take(State().levelUp);
    if (!sendEvent) return;
    SendAttribution(level, "up");
    SendTo<IFirebaseAnalyticsService>(
        [&](auto& service) { service.SendLevelUp(static_cast<std::int64_t>(level), extra); });
    SendTo<IEngineAnalyticsService>([&](auto& service) { service.SendLevelUp(static_cast<int>(level), "", extra); });
}

void LevelUtility::SendLevelStartEvents(std::uint64_t level) {
    // Taken once, up front, so both services below get the same parameters and the next start
    // begins with none.
    const Extra extra = Take(State().levelStart);
    SendAttribution(level, "start");
    SendTo<IFirebaseAnalyticsService>([&](auto& service) { service.SendLevelStart(FirebaseLevelName(level), extra); });
    SendTo<IEngineAnalyticsService>([&](auto& service) { service.SendLevelStart(StoredLevel(), "", extra); });
}

void LevelUtility::SendLevelCompleteEvents(std::uint64_t level) {
    const Extra extra = Take(State().levelComplete);
    SendAttribution(level, "complete");
    SendTo<IFirebaseAnalyticsService>(
        [&](auto& service) { service.SendLevelEnd(FirebaseLevelName(level), true, extra); });
    SendTo<IEngineAnalyticsService>([&](auto& service) { service.SendLevelEnd(StoredLevel(), "", extra); });
}

// Firebase has one end event with a success flag, here false, while the engine service has a
// separate call for failure.
void LevelUtility::SendLevelFailEvents(std::uint64_t level) {
    const Extra extra = Take(State().levelFail);
    SendAttribution(level, "fail");
    SendTo<IFirebaseAnalyticsService>(
        [&](auto& service) { service.SendLevelEnd(FirebaseLevelName(level), false, extra); });
    SendTo<IEngineAnalyticsService>([&](auto& service) { service.SendLevelFail(StoredLevel(), "", extra); });
}

// This and the three functions below return the stored value itself. Callers fill it before the
// event, and the next event of that kind uses it up.
Extra& LevelUtility::LevelUpExtraParameters() {
    return State().levelUp;
}

Extra& LevelUtility::LevelStartExtraParameters() {
    return State().levelStart;
}

Extra& LevelUtility::LevelCompleteExtraParameters() {
    return State().levelComplete;
}

Extra& LevelUtility::LevelFailExtraParameters() {
    return State().levelFail;
}

void LevelUtility::InitializeTimer() {
    // Subscribes once a run; a second subscription would handle every pause twice.
    if (std::exchange(State().timerInitialized, true)) return;
    State().timeStat = {};
    Nubrel::PauseStateManager::Paused().Subscribe(&OnPause);
}

void LevelUtility::StartLevelTimer() {
    // Must come before the start time is set, since its first call clears the statistics.
    InitializeTimer();
    const DateTime now = DateTime::UtcNow();
    State().timeStat.StartTime = now;
    // A level that starts while the application is away counts that pause from its own start, not from the time it
    // began in the level before.
    if (Nubrel::PauseStateManager::Paused().Value()) {
        State().pauseStart = now;
    } else {
        State().pauseStart.reset();
    }
    Logger().InfoFormat("Timer has started at {0}.", now.ToString());
}

double LevelUtility::StopLevelTimer() {
    if (!State().timerInitialized) {
        Logger().Error("Timer has not been started.");
        return 0;
    }
    const DateTime now = DateTime::UtcNow();
    // The end has to be set before the duration is asked for, which would otherwise be 0.
    State().timeStat.EndTime = now;
    const double duration = State().timeStat.Duration();
    Logger().InfoFormat("Timer has stopped at {0}. Duration: {1}", now.ToString(), duration);
    // Clearing the start time also makes OnPause ignore pauses until the next level starts. Read
    // TimeStat before stopping the timer, as it is empty afterwards.
    State().timeStat = {};
    return duration;
}

const LevelTimeStat& LevelUtility::TimeStat() {
    return State().timeStat;
}

}  // namespace ZandrelGames::GameUtilities
