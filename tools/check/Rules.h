// What content must hold to for the game to be playable; docs/levels.md gives the reasons. The trees are asleep.
#pragma once

#include "tools/check/Report.h"

namespace check {

/// The path, the waves and everything that stands in a level.
void CheckLevel(SceneObject& level, Report& report);
/// The level lists and the tables of the game scene.
void CheckGameScene(SceneObject& scene, Report& report);

template <class T>
std::vector<Ref<T>> AllUnder(SceneObject& root) {
    return root.GetComponentsInChildren<T>(engine::Include::Inactive);
}

}  // namespace check
