#pragma once

#include "engine/Engine.h"
#include "engine/physics/ContactListener.h"

namespace Controller {

/// The trigger at the end of the avatar's path: the avatar walking into it loses the level. Whatever else passes
/// through it, a rocket, debris or a thrown body, leaves the level as it is.
class EndOfLine : public engine::Component, public engine::ContactListener {
public:
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

private:
    static bool IsAvatar(const engine::Collider& collider);

    /// The avatar's limbs enter one by one as he walks in; he has entered when the first of them does.
    int m_avatarCollidersInside = 0;
};

}  // namespace Controller
