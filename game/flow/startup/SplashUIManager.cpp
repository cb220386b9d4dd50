/*
 * Mirrors start-up progress on the splash bar. Awake puts the screen into its starting state and
 * subscribes to the sequencer, and the subscriptions are dropped when start-up finishes or the
 * object is destroyed, whichever comes first.
 */
#include "game/flow/startup/SplashUIManager.h"

#include "engine/ui/graphics/Image.h"
#include "sdk/foundation/startup/GameInitializeManager.h"

namespace ZandrelGames::GameUtilities {

void SplashUIManager::Describe(engine::Fields<SplashUIManager>& fields) {
    fields.Add("_enterButton", &SplashUIManager::_enterButton);
    fields.Add("_loadingBar", &SplashUIManager::_loadingBar);
}

void SplashUIManager::Awake() {
    // Empties the bar before the sequencer is looked up, so it starts at zero even when there is
    // none.
    OnInitializationProgressChanged(0);
    if (_enterButton) _enterButton->SetActive(false);
    const engine::Ref<GameInitializeManager> sequencer = GameInitializeManager::Instance();
    if (!sequencer) return;
    m_subscriptions +=
        sequencer->InitializationProgressChanged().Add(this, &SplashUIManager::OnInitializationProgressChanged);
    m_subscriptions += sequencer->InitializationFinished().Add(this, &SplashUIManager::OnInitializationFinished);
}

void SplashUIManager::OnInitializationProgressChanged(float value) {
    // The progress is passed on unscaled as the fill amount.
    if (_loadingBar) _loadingBar->SetFillAmount(value);
}

void SplashUIManager::OnInitializationFinished() {
    m_subscriptions.Clear();
}

}  // namespace ZandrelGames::GameUtilities
