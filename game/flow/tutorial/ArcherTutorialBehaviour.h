#pragma once

#include "game/flow/tutorial/TutorialBaseBehaviour.h"
#include "game/flow/utilities/Latest.h"

namespace game {

/// The new player's hints: hold, look around, find the enemy, release. They follow what the player does.
class ArcherTutorialBehaviour : public TutorialBaseBehaviour {
public:
    Ref<SceneObject> holdAnimation;
    Ref<SceneObject> lookAroundAnimation;
    Ref<SceneObject> EnemyFindAnimation;
    Ref<SceneObject> releaseAnimation;
    /// Nothing has been shown since `Initialize`.
    bool allClosed = false;

    static void Describe(engine::Fields<ArcherTutorialBehaviour>& fields);
    /// Empty outside the tutorial.
    static Ref<ArcherTutorialBehaviour> ArcherTutorial() { return Latest<ArcherTutorialBehaviour>::Get(); }

    /// The avatar is in cover and may aim.
    void onStart();
    /// Every frame of the aim, with whether the crosshair is on anything of interest. While a shot flies it only hides.
    void OnAim(bool onTarget);
    /// Hides every hint.
    void Initialize() override;
    void Dispose() override;

protected:
    void Awake() override { Latest<ArcherTutorialBehaviour>::Set(this); }
    void Start() override;

private:
    void OnHold();
    void ShowOnly(Ref<SceneObject> hint);

    /// The player has once searched in vain, and is from then on pointed at the enemy straight away.
    bool m_enemyFind = false;
};

}  // namespace game
