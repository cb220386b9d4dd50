#pragma once

#include "engine/Engine.h"

namespace game {

/// The camera that a scene may offer its projectiles for a close look at a shot.
class AsActionCamera : public engine::Component {
public:
    Ref<SceneObject> ObjectLookAt;
};

}  // namespace game
