/*
 * Creates the hints for the current level inside the in-game panel and later takes them away. The
 * completed flag in GameManager decides whether any are placed.
 */
#include "game/flow/tutorial/TutorialManager.h"

#include "game/flow/GameManager.h"
#include "game/flow/UIManager.h"
#include "game/flow/progress/PlayerData.h"
#include "game/flow/tutorial/ArcherTutorialBehaviour.h"

namespace Managers {

void TutorialManager::Describe(engine::Fields<TutorialManager>& fields) {
    fields.Add("tutorials", &TutorialManager::tutorials);
}

void TutorialManager::Initialize() {
    if (!GameManager::Instance()->IsTutorialCompleted) OnLevelLoadedTutorial();
}

void TutorialManager::OnLevelLoadedTutorial() {
    const auto tutorial = tutorials.find(GameManager::LastCompletedLevel());
    // Levels without an entry simply get no hints.
    if (tutorial == tutorials.end()) return;
    SceneObject& hints = engine::Instantiate(tutorial->second, UIManager::Instance()->InGamePanel);
    hints.GetComponent<game::TutorialBaseBehaviour>()->Initialize();
}

void TutorialManager::FinishTutorial() {
    const auto hints = game::ArcherTutorialBehaviour::ArcherTutorial();
    if (!hints) return;
    // The first flag is the stored one; the second stops the hints in the running game.
    Models::PlayerData::DidArcherTutorial.Set(true);
    GameManager::Instance()->IsTutorialCompleted = true;
    hints->Dispose();
}

}  // namespace Managers
