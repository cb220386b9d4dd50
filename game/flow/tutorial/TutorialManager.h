#pragma once

#include "game/flow/utilities/SingletonBehaviour.h"

#include <map>

namespace Managers {

/// Places the tutorial of the level that the game starts on, until the player has been through it.
class TutorialManager : public Utilities::SingletonBehaviour<TutorialManager> {
public:
    /// By level index.
    std::map<int, Template> tutorials;

    static void Describe(engine::Fields<TutorialManager>& fields);

    void Initialize();
    void OnLevelLoadedTutorial();
    /// If hints are showing, saves the tutorial as done and removes them.
    static void FinishTutorial();
};

}  // namespace Managers
