#pragma once

#include "engine/Engine.h"
#include "engine/tween/Tween.h"

namespace Views {

/// Shows the object and grows it from nothing, in real time. It ends at full size even if the tween is killed.
engine::Tween PopIn(SceneObject& object, float seconds = 0.1f);

/// Hides an object that may still be popping in.
void HideUntilPop(SceneObject& object);

}  // namespace Views
