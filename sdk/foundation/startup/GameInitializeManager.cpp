/*
 * Drives start-up along two paths that run side by side: a background load of the game scene and a
 * chain of module starts. Each essential module's report takes its name off the waiting list and
 * raises a counter kept for the whole run. The scene poll adds that counter to the load's progress
 * and, once the sum reaches the total, ends start-up and lets the scene in. Reports therefore
 * never finish start-up themselves; they only move the numbers that the poll reads.
 */
#include "sdk/foundation/startup/GameInitializeManager.h"

#include "engine/console/DebugConsole.h"
#include "engine/core/Screen.h"
#include "engine/scene/Application.h"
#include "sdk/ads/Orvex.h"
#include "sdk/analytics/Mirabo.h"
#include "sdk/analytics/bridges/ZGFirebaseBridge.h"
#include "sdk/analytics/remoteconfig/Solvane.h"
#include "sdk/foundation/framework/AdIdUtility.h"
#include "sdk/foundation/framework/managers/InternetConnectionManager.h"
#include "sdk/foundation/inventory/Hollin.h"
#include "sdk/foundation/logging/Extensions.h"
#include "sdk/foundation/startup/GameConfig.h"
#include "sdk/foundation/startup/PlayerData.h"
#include "sdk/foundation/startup/PlayerDataManager.h"
#include "sdk/services/consent/DataUsageConsentManager.h"
#include "sdk/services/crosspromo/Crestel.h"
#include "sdk/services/forceupdate/Gildra.h"
#include "sdk/services/haptics/Vibrator.h"
#include "sdk/services/localization/Parlavo.h"
#include "sdk/services/notifications/Pendra.h"
#include "sdk/services/privacy/PrivacyPolicy.h"

#include <algorithm>
#include <cmath>

namespace ZandrelGames::GameUtilities {

namespace {

using Nubrel::InitializationResult;
using Utilities::Extensions::Debug;

constexpr float kStartDelay = 0.25f;
constexpr float kScenePollSeconds = 0.1f;

/// The order in which the steps are listed; the chain runs them in its own.
constexpr ModuleType kSteps[] = {
    ModuleType::PlayerDataManager,
    ModuleType::Solvane,
    ModuleType::PrivacyPolicy,
    ModuleType::Pendra,
    ModuleType::Hollin,
    ModuleType::Gildra,
    ModuleType::DataUsageConsentManager,
    ModuleType::Crestel,
    ModuleType::Mirabo,
    ModuleType::Orvex,
    ModuleType::Vibrator,
};

// Kept per run instead of in the manager, so the static getters can answer without an instance.
struct StartupProgress {
    int reports = 0;
    float sceneLoading = 0;
    bool adTestUser = false;
};

StartupProgress& Progress() {
    return engine::PerRun<StartupProgress>::Get();
}

std::string NameOf(ModuleType type) {
    return std::string(engine::EnumName(type));
}

std::string NameOf(InitializationResult result) {
    return std::string(engine::EnumName(result));
}

template <class TService>
void SendCustom(const ModuleInitializationData& data) {
    // A game without that service simply does not hear of its start-up.
    if (TService* service = MiraboModule::Mirabo::Service<TService>()) {
        service->SendCustom(data.EventName(), data.Parameters());
    }
}

}  // namespace

std::span<const ModuleType> GameInitializeManager::Steps() {
    return kSteps;
}

int GameInitializeManager::InitializationProgress() {
    return Progress().reports;
}

float GameInitializeManager::SceneLoadingProgress() {
    return Progress().sceneLoading;
}

bool GameInitializeManager::IsAdTestUser() {
    return Progress().adTestUser;
}

const GameConfig& GameInitializeManager::Config() {
    return Nubrel::ZGUtility::Config<GameConfig>();
}

void GameInitializeManager::Awake() {
    // Modules may still report after the game scene has replaced the splash, and their callbacks
    // run only while this object lives.
    Object().KeepAcrossScenes();
}

void GameInitializeManager::Start() {
    StartRoutine(StartAfterDelay());
}

engine::Routine GameInitializeManager::StartAfterDelay() {
    engine::Application::SetTargetFrameRate(engine::Screen::RefreshRate());
    co_await engine::RealSeconds(kStartDelay);
    Initialize();
}

void GameInitializeManager::OnApplicationQuit() {
    // The flag is cleared at the end of the run and not when it is read, so whoever asks during
    // the first session gets the same answer.
    PlayerData::SetFirstSession(false);
}

void GameInitializeManager::OnInitialize(Nubrel::ResultCallback setResult) {
    m_setResult = std::move(setResult);
    m_started.RaiseGuarded();
    // The list and the total must be ready before the chain starts: a report whose name is not
    // listed does not count, and progress is divided by the total.
    m_modules = Config().CustomProcesses;
    for (const ModuleType step : kSteps) m_modules.push_back(NameOf(step));
    // The scene load counts as one more step. With the eleven listed steps and two custom
    // processes the total is 14.
    m_totalSteps = static_cast<int>(m_modules.size()) + 1;
    StartRoutine(LoadingSceneRoutine());
    StartChain();
}

// The scene load

engine::Routine GameInitializeManager::LoadingSceneRoutine() {
    m_loadStart = engine::DateTime::UtcNow();
    m_load = engine::Scenes::LoadInBackground(engine::Scenes::NameAt(Config().sceneId));
    // Holds the loaded scene back until LoadGame allows it in; otherwise it could appear while
    // modules are still starting.
    m_load->AllowActivation(false);
    while (!PollSceneLoad()) co_await engine::RealSeconds(kScenePollSeconds);
}

// Returns true only when the load is done, which ends the polling routine. Because activation is
// held, that comes after LoadGame, so polling goes on for a while once start-up has finished.
bool GameInitializeManager::PollSceneLoad() {
    if (m_load->IsDone()) return true;
    Progress().sceneLoading = m_load->Progress();
    RaiseProgress();
    const double reported = static_cast<double>(Progress().sceneLoading) + Progress().reports;
    const bool loaded = Progress().sceneLoading >= engine::SceneLoad::kHeldProgress;
    // Rounding up lets a held load count as a full step: of 14, 13 reports and a load at 0.9 make
    // 13.9, which becomes 14. The separate check on the load is needed because 13 reports and a
    // load at 0.1 would round up to 14 too. The finished flag keeps later polls from ending
    // start-up twice.
    if (!m_isFinished && loaded && std::ceil(reported) >= m_totalSteps) FinishInitialization();
    return false;
}

void GameInitializeManager::FinishInitialization() {
    m_isFinished = true;
    // Handlers run before the scene is allowed in, so they can still prepare what it needs.
    m_finished.RaiseGuarded();
    LoadGame();
    ModuleInitializationData& whole = m_gameInitializationEventData;
    whole.Duration = (engine::DateTime::UtcNow() - m_loadStart).TotalSeconds();
    // An empty text means that no failure has been listed so far. Otherwise it holds the failed
    // steps' marks, each closed by a bar, and is sent as it stands.
    if (whole.Result.empty()) whole.Result = NameOf(InitializationResult::Initialized);
    SendInitializationAnalytics(whole);
}

void GameInitializeManager::LoadGame() {
    m_load->AllowActivation(true);
    // The manager itself counts as initialized even when some steps failed; their failures show
    // only in the log and the analytics.
    m_setResult(InitializationResult::Initialized);
}

void GameInitializeManager::RaiseProgress() {
    // With a total of 14, seven reports and a half-loaded scene give 7.5 / 14, or about 0.54.
    const float done = Progress().sceneLoading + static_cast<float>(Progress().reports);
    m_progressChanged.RaiseGuarded(done / static_cast<float>(m_totalSteps));
}

// Reports

void GameInitializeManager::OnInitializationCompleted(const std::string& moduleName, InitializationResult result,
                                                      double duration, bool isEssential) {
    // Sent before the checks below, so a step that is not essential, or not on the list, is logged
    // and measured as well.
    SendInitializationAnalytics(moduleName, result, duration);
    const auto waiting = std::ranges::find(m_modules, moduleName);
    if (!isEssential || waiting == m_modules.end()) return;
    // Removing the name makes a step count once: a second report finds nothing and leaves the
    // counter alone. A name that the configuration lists twice has two entries and needs two
    // reports.
    m_modules.erase(waiting);
    IncrementProgress();
}

void GameInitializeManager::OnInitializationCompleted(ModuleType moduleType, InitializationResult result,
                                                      double duration, bool isEssential) {
    // The step counts whatever its result, so a failure does not hold the splash. Its number can
    // still be added afterwards, since start-up ends in the scene poll and not in this call.
    OnInitializationCompleted(NameOf(moduleType), result, duration, isEssential);
    if (result != InitializationResult::Initialized) {
        m_gameInitializationEventData.Result += engine::Format("{0}|", static_cast<int>(moduleType));
    }
}

void GameInitializeManager::OnCustomProcessInitializationCompleted(const std::string& moduleName,
                                                                   InitializationResult result, double duration) {
    const std::vector<std::string>& custom = Config().CustomProcesses;
    const auto found = std::ranges::find(custom, moduleName);
    // The position in the configuration marks the failed process, so the first one adds "C0|". A
    // name that is not configured adds "C-1|" and does not count as a custom step.
    const long index = found == custom.end() ? -1 : std::distance(custom.begin(), found);
    OnInitializationCompleted(moduleName, result, duration, true);
    if (result != InitializationResult::Initialized)
        m_gameInitializationEventData.Result += engine::Format("C{0}|", index);
}

void GameInitializeManager::IncrementProgress() {
    // Counts a whole step without touching the waiting list. Callers must first take a name off
    // the list, or the counter and the list stop agreeing.
    ++Progress().reports;
    RaiseProgress();
}

// The chain

void GameInitializeManager::StartStep(Nubrel::Initializable& module, ModuleType type, std::function<void()> next,
                                      bool isEssential) {
    // A module that has started itself refuses, and is waited for all the same.
    module.Initialize();
    // The module is held by reference, so it has to outlive its first result. The step after it
    // runs whatever that result is, and only after the report, so a failed module does not break
    // the chain.
    module.WhenReady(engine::WhileAlive(*this, [this, &module, type, next, isEssential](InitializationResult result) {
        OnInitializationCompleted(type, result, module.InitializationDuration(), isEssential);
        if (next) next();
    }));
}

void GameInitializeManager::StartChain() {
    m_chainStart = engine::DateTime::UtcNow();
    PlayerDataManager& playerData = PlayerDataManager::Instance();
    // Player data comes first; no other module is started until its result is in.
    playerData.Initialize();
    playerData.WhenReady(engine::WhileAlive(*this, [this](InitializationResult result) { OnPlayerDataReady(result); }));
}

void GameInitializeManager::OnPlayerDataReady(InitializationResult result) {
    const double duration = (engine::DateTime::UtcNow() - m_chainStart).TotalSeconds();
    OnInitializationCompleted(ModuleType::PlayerDataManager, result, duration, true);
    // Hollin gets no next step, so it runs alongside the privacy policy and only its own report is
    // waited for. The policy's result carries the chain on.
    StartStep(HollinModule::Hollin::Instance(), ModuleType::Hollin);
    StartStep(PrivacyPolicyPopup::PrivacyPolicy::Instance(), ModuleType::PrivacyPolicy,
              [this] { OnPrivacyPolicyReady(); });
}

void GameInitializeManager::OnPrivacyPolicyReady() {
    StartStep(DataUsageConsent::DataUsageConsentManager::Instance(), ModuleType::DataUsageConsentManager,
              [this] { OnConsentReady(); });
}

void GameInitializeManager::OnConsentReady() {
    // The settings must be registered before Solvane starts, so that their remote keys are known
    // to it. The choices that depend on them are made from OnSolvaneReady on.
    SolvaneModule::Solvane::RegisterConfig(Nubrel::ZGUtility::LoadConfig<GameConfig>());
    StartStep(SolvaneModule::Solvane::Instance(), ModuleType::Solvane, [this] { OnSolvaneReady(); });
}

void GameInitializeManager::OnSolvaneReady() {
    CheckAdIdAndOpenDebugMenu();
    const std::string ads = NameOf(ModuleType::Orvex);
    // When the ads step is not essential, it is counted here in advance and taken off the list.
    // The total stays the same, and the module's own report later finds no name and adds nothing.
    if (!Config().IsOrvexInitializationEssential && std::erase(m_modules, ads) > 0) IncrementProgress();
    StartStep(VibrationModule::Vibrator::Instance(), ModuleType::Vibrator);
    StartStep(GildraModule::Gildra::Instance(), ModuleType::Gildra, [this] { OnGildraReady(); });
}

// Nothing here runs until Gildra gives a result. Of the three modules started, only Mirabo has a
// next step; the others just report.
void GameInitializeManager::OnGildraReady() {
    StartPendra();
    StartStep(CrestelModule::Crestel::Instance(), ModuleType::Crestel);
    StartStep(MiraboModule::Mirabo::Instance(), ModuleType::Mirabo, [this] { OnMiraboReady(); });
}

void GameInitializeManager::StartPendra() {
    if (Config().IsInternetRequiredForPendra && !Nubrel::InternetConnectionManager::IsReachable()) {
        // Without the connection it needs, the module is not started. Reporting a failure in its
        // place takes it off the list, so the splash does not wait for it.
        return OnInitializationCompleted(ModuleType::Pendra, InitializationResult::FailedToInitialize, 0, true);
    }
    StartStep(PendraModule::Pendra::Instance(), ModuleType::Pendra);
}

void GameInitializeManager::OnMiraboReady() {
    // The flag is the one tested in OnSolvaneReady, so the step is counted either there or by this
    // report, not by both.
    StartStep(OrvexModule::Orvex::Instance(), ModuleType::Orvex, {}, Config().IsOrvexInitializationEssential);
    if (Config().CustomProcesses.empty()) return;
    m_waitingForCustom.RaiseGuarded();
    LogCustomProcessStatus();
}

void GameInitializeManager::LogCustomProcessStatus() const {
    std::string status = "Custom Process Status:";
    for (const std::string& name : Config().CustomProcesses) {
        // A process counts as waiting while its name is on the list. One that has failed has also
        // reported, and so shows as "Completed".
        const bool waiting = std::ranges::count(m_modules, name) > 0;
        status += "\n" + name + "-" + (waiting ? "Waiting" : "Completed");
    }
    engine::Log::Warning(status);
}

// Analytics

void GameInitializeManager::SendInitializationAnalytics(const std::string& moduleName, InitializationResult result,
                                                        double duration) {
    SendInitializationAnalytics({.Name = moduleName, .Result = NameOf(result), .Duration = duration});
}

void GameInitializeManager::SendInitializationAnalytics(const ModuleInitializationData& eventData) {
    Utilities::Extensions::InfoFormat(*this, "{0} initialized in {1} seconds: {2}", eventData.Name, eventData.Duration,
                                      eventData.Result);
    if (!Config().SendGameInitializationAnalytics()) return;
    // The data is captured by value because the bridge may become ready later, when the caller's
    // object, a temporary in the overload above, is gone.
    FirebaseBridge::ZGFirebaseBridge::Instance().WhenInitialized([eventData] {
        SendCustom<MiraboModule::IFirebaseAnalyticsService>(eventData);
        SendCustom<MiraboModule::IEngineAnalyticsService>(eventData);
    });
}

// Test devices, the first session and the texts

void GameInitializeManager::CheckAdIdAndOpenDebugMenu() {
    const std::vector<std::string>& testers = Config().TestDeviceIds;
    if (!Config().OpenDebugMenuOnTestDevices || testers.empty()) return;
    // The list is copied into the callback, which may run after this function has returned. The
    // identifiers are compared exactly, so letter case matters.
    Nubrel::AdIdUtility::FetchAndDo(engine::WhileAlive(*this, [this, testers](const std::string& advertisingId) {
        if (advertisingId.empty()) return Debug(*this, "Ad ID is invalid.");
        if (std::ranges::count(testers, advertisingId) == 0) return Debug(*this, "Ad Id isn't in the testers list.");
        Debug(*this, "Ad Id is in the testers list. Opening mediation debug panel.");
        engine::DebugConsole::Start();
        engine::DebugConsole::SetOpen(true);
        Progress().adTestUser = true;
    }));
}

void GameInitializeManager::WhenFirstSessionDecided(FirstSessionCallback callback) {
    PlayerDataManager::Instance().WhenReady([callback = std::move(callback)](InitializationResult) {
        const bool updated = PlayerData::IsGameUpdated();
        // The first argument is true for an update as well: an existing player on a new version
        // gets true, true and the earlier version. The result is ignored, so the callback also
        // comes after a failed start.
        callback(PlayerData::FirstSession() || updated, updated, PlayerData::PreviousVersion());
    });
}

// Looks at the state as it is now, without waiting; a missing instance counts as failed. The step
// is not among those listed, so this only sends analytics and moves no progress.
void GameInitializeManager::CheckParlavo() {
    const engine::Ref<Localization::Parlavo> texts = Localization::Parlavo::Instance();
    const bool ready = texts && texts->State().Value() == InitializationResult::Initialized;
    const ModuleType step = ModuleType::Parlavo;
    SendInitializationAnalytics(
        NameOf(step), ready ? InitializationResult::Initialized : InitializationResult::FailedToInitialize, 0);
}

}  // namespace ZandrelGames::GameUtilities
