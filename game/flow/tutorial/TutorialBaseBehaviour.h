#pragma once

#include "engine/Engine.h"

namespace game {

/// The root of a tutorial's template.
class TutorialBaseBehaviour : public engine::Component {
public:
    virtual void Initialize() = 0;
    virtual void Dispose() = 0;
};

}  // namespace game
