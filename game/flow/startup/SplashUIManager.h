#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace ZandrelGames::GameUtilities {

/// The splash screen's loading bar, filled by the start-up's progress.
class SplashUIManager : public engine::Component {
public:
    static void Describe(engine::Fields<SplashUIManager>& fields);

    void OnInitializationProgressChanged(float value);
    void OnInitializationFinished();

private:
    void Awake() override;
    void OnDestroy() override { OnInitializationFinished(); }

    /// Hidden: the game comes in by itself.
    engine::Ref<engine::SceneObject> _enterButton;
    engine::Ref<engine::Image> _loadingBar;
    engine::Subscriptions m_subscriptions;
};

}  // namespace ZandrelGames::GameUtilities
