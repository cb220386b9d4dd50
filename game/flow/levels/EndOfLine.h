#pragma once

#include "engine/Engine.h"
#include "engine/physics/ContactListener.h"

namespace Controller {

/// The trigger at the end of the avatar's path: the avatar walking into it loses the level, once. Whatever else passes
/// through it, a rocket, debris or a thrown body, leaves the level as it is.
class EndOfLine : public engine::Component, public engine::ContactListener {
public:
    void OnTriggerEnter(engine::Collider& other) override;

private:
    static bool IsAvatar(const engine::Collider& collider);

    /// The avatar's limbs enter one by one as he walks in, and may leave and enter again as he stops there; the level
    /// is lost when the first of them enters, and only then.
    bool m_avatarEntered = false;
};

}  // namespace Controller
