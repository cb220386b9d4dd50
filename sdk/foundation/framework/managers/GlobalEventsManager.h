#pragma once

#include "sdk/foundation/framework/GameEvent.h"
#include "sdk/foundation/framework/SingletonBehaviour.h"

#include <string>

namespace ZandrelGames::Nubrel {

/// Tells the modules when to save, and the popups when the system's back key is pressed.
class GlobalEventsManager : public SingletonBehaviour<GlobalEventsManager> {
public:
    /// The load-time hook, before the first scene.
    static void Inject();

    /// Raised on every change of the application's pause state, and on quit.
    static GameEvent& Save();
    /// Carries `ActiveUI`.
    static engine::Event<const std::string&>& OnSystemBackButtonClickedOnAndroid();

    /// The name of the popup that owns the back key; empty when none does.
    static const std::string& ActiveUI();
    static void SetActiveUI(std::string name);

private:
    void Awake() override;
    void Update() override;
    void OnApplicationQuit() override;
};

}  // namespace ZandrelGames::Nubrel
