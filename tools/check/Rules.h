// What content must hold to for the game to be playable; docs/levels.md gives the reasons. The trees are asleep.
#pragma once

#include "tools/check/Report.h"

namespace game {
class AudioManager;
}

namespace check {

/// The path, the waves and everything that stands in a level.
void CheckLevel(SceneObject& level, Report& report);
/// The level lists and the tables of the game scene.
void CheckGameScene(SceneObject& scene, Report& report);
/// That the registry of screens lists every view-model of its tree: one it leaves out is never initialised, so its view
/// stays open over the others and swallows their input.
void CheckScreens(SceneObject& root, Report& report);
/// That whatever the code plays has its sound, for each case that it plays one for.
void CheckSounds(SceneObject& root, Report& report);
void CheckMusic(const game::AudioManager& audio, Report& report);
/// That no two recipes of "Sounds" make the same sound.
void CheckRecipes(Report& report);
/// That every state of every animator has its clips, and the avatar's a trigger for each move of a cover.
void CheckAnimators(Report& report);

template <class T>
std::vector<Ref<T>> AllUnder(SceneObject& root) {
    return root.GetComponentsInChildren<T>(engine::Include::Inactive);
}

}  // namespace check
