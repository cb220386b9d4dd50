#pragma once

#include "engine/scene/Scenes.h"
#include "sdk/foundation/framework/lifecycle/AsyncSingleton.h"
#include "sdk/foundation/framework/lifecycle/Initializable.h"
#include "sdk/foundation/startup/ModuleInitializationData.h"

#include <functional>
#include <span>
#include <string>
#include <vector>

namespace ZandrelGames::GameUtilities {

class GameConfig;

/// The splash scene's sequencer. It starts the SDK's modules one after another, loads the game scene meanwhile, and
/// lets that scene in once it is loaded and every essential step has reported, whether it worked or not. A step that
/// never reports keeps the splash up: that is how a required update holds the game back.
class GameInitializeManager final : public Nubrel::AsyncSingletonBehaviour<GameInitializeManager> {
public:
    using FirstSessionCallback = std::function<void(bool isFirstOrUpdated, bool isUpdated, std::string previous)>;

    /// The steps that the splash waits for, besides the configuration's `CustomProcesses` and the scene load.
    static std::span<const ModuleType> Steps();
    /// How many step reports have counted so far, in this run.
    static int InitializationProgress();
    /// The scene load's progress at its last poll, 0 to 1.
    static float SceneLoadingProgress();
    /// Set on a listed test device.
    static bool IsAdTestUser();
    static const GameConfig& Config();

    engine::Event<>& InitializationStarted() { return m_started; }
    /// Raised once, just before the game scene may come in.
    engine::Event<>& InitializationFinished() { return m_finished; }
    engine::Event<>& StartedWaitingForCustomProcesses() { return m_waitingForCustom; }
    /// The overall progress, 0 to 1.
    engine::Event<float>& InitializationProgressChanged() { return m_progressChanged; }

    void OnInitializationCompleted(const std::string& moduleName, Nubrel::InitializationResult result, double duration,
                                   bool isEssential);
    /// Also adds a failed step's number to the failure list.
    void OnInitializationCompleted(ModuleType moduleType, Nubrel::InitializationResult result, double duration,
                                   bool isEssential);
    /// For a step of the game's own, named in the configuration's `CustomProcesses`.
    void OnCustomProcessInitializationCompleted(const std::string& moduleName, Nubrel::InitializationResult result,
                                                double duration);
    void IncrementProgress();
    /// Lets the game scene in.
    void LoadGame();

    /// Calls back once the SDK's player data knows whether this is the first session or an update.
    static void WhenFirstSessionDecided(FirstSessionCallback callback);
    void CheckParlavo();

    void SendInitializationAnalytics(const std::string& moduleName, Nubrel::InitializationResult result,
                                     double duration);
    void SendInitializationAnalytics(const ModuleInitializationData& eventData);

private:
    void Awake() override;
    void Start() override;
    void OnApplicationQuit() override;
    void OnInitialize(Nubrel::ResultCallback setResult) override;

    engine::Routine StartAfterDelay();
    engine::Routine LoadingSceneRoutine();
    bool PollSceneLoad();
    void FinishInitialization();
    void RaiseProgress();
    void CheckAdIdAndOpenDebugMenu();

    // The chain, one step a function, each run by the previous one's first result.
    void StartChain();
    void OnPlayerDataReady(Nubrel::InitializationResult result);
    void OnPrivacyPolicyReady();
    void OnConsentReady();
    void OnSolvaneReady();
    void OnGildraReady();
    void OnMiraboReady();
    void StartPendra();
    void LogCustomProcessStatus() const;

    /// Starts the module unless it already has, and reports it with its first result; then runs `next`.
    void StartStep(Nubrel::Initializable& module, ModuleType type, std::function<void()> next = {},
                   bool isEssential = true);

    Nubrel::ResultCallback m_setResult;
    int m_totalSteps = 0;
    /// The essential steps that have not reported yet.
    std::vector<std::string> m_modules;
    ModuleInitializationData m_gameInitializationEventData{.Name = "GameInitialization"};
    std::shared_ptr<engine::SceneLoad> m_load;
    engine::DateTime m_chainStart;
    engine::DateTime m_loadStart;
    bool m_isFinished = false;

    engine::Event<> m_started;
    engine::Event<> m_finished;
    engine::Event<> m_waitingForCustom;
    engine::Event<float> m_progressChanged;
};

}  // namespace ZandrelGames::GameUtilities
