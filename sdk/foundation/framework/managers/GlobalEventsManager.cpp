/*
 * Turns pause changes, quitting and the back key into events that other code subscribes to. The
 * events and the active popup's name live in per-run storage rather than in the component, so they
 * can be used before `Inject` has made the object. The component only feeds them, from the pause
 * state, the input and the quit call.
 */
#include "sdk/foundation/framework/managers/GlobalEventsManager.h"

#include "engine/input/Input.h"
#include "sdk/foundation/framework/managers/PauseStateManager.h"
#include "sdk/foundation/logging/LogManager.h"

namespace ZandrelGames::Nubrel {

namespace {

constexpr std::string_view kObjectName = "Global Events Manager";

struct GlobalEvents {
    GameEvent save;
    engine::Event<const std::string&> backButtonClicked;
    std::string activeUI;
};

GlobalEvents& Events() {
    return engine::PerRun<GlobalEvents>::Get();
}

void LogDebug(std::string_view message) {
    Utilities::LogManager::GetLogger(kObjectName).Debug(message);
}

}  // namespace

void GlobalEventsManager::Inject() {
    engine::SceneObject& object = engine::SceneObject::Create(std::string(kObjectName));
    object.AddComponent<GlobalEventsManager>();
    object.KeepAcrossScenes();
}

GameEvent& GlobalEventsManager::Save() {
    return Events().save;
}

engine::Event<const std::string&>& GlobalEventsManager::OnSystemBackButtonClickedOnAndroid() {
    return Events().backButtonClicked;
}

const std::string& GlobalEventsManager::ActiveUI() {
    return Events().activeUI;
}

void GlobalEventsManager::SetActiveUI(std::string name) {
    Events().activeUI = std::move(name);
    LogDebug(ActiveUI().empty() ? "There is no active UI." : "Active UI is " + ActiveUI());
}

void GlobalEventsManager::Awake() {
    // Subscribing reports the current pause state at once with `init` true; skipping that call
    // keeps start-up from raising a save. Pausing and resuming both raise one.
    PauseStateManager::Paused().Subscribe(this, [](bool init, bool) {
        if (!init) Save().Raise();
    });
}

void GlobalEventsManager::Update() {
    if (!engine::Input::WasPressed(engine::Key::Back)) return;
    // A copy, so that a popup that hands the key on while closing does not close the next one too.
    const std::string owner = ActiveUI();
    LogDebug("Sending closing signal for " + owner);
    // Goes out even when no popup is active, then carrying an empty name.
    OnSystemBackButtonClickedOnAndroid().RaiseGuarded(owner);
}

void GlobalEventsManager::OnApplicationQuit() {
    Save().Raise();
}

}  // namespace ZandrelGames::Nubrel
