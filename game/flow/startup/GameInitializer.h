#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Slider;
}

namespace Controller {

/// Shows the start-up's progress on a slider from 0 to 100, once the engine's online services have started.
class GameInitializer : public engine::Component {
public:
    engine::Ref<engine::Slider> loading;

    static void Describe(engine::Fields<GameInitializer>& fields);

    void OnInitializationProgressChanged(float progress);
    void OnInitializationFinished();
    /// A start without the sequencer: consent, remote settings, the inventory and ads, then straight to the game.
    void Initialize();

private:
    void Awake() override;
    void OnDestroy() override { OnInitializationFinished(); }
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;

    void Subscribe();
    void EnterGame();

    engine::Subscriptions m_subscriptions;
};

}  // namespace Controller
