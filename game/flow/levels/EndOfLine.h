#pragma once

#include "engine/Engine.h"
#include "engine/physics/ContactListener.h"

namespace Controller {

/// The trigger at the end of the avatar's path: whatever enters it loses the level.
class EndOfLine : public engine::Component, public engine::ContactListener {
public:
    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace Controller
