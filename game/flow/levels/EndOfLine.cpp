/*
 * Fails the level when the avatar's first collider enters the trigger, and counts his colliders in
 * and out to tell the first from the rest.
 */
#include "game/flow/levels/EndOfLine.h"

#include "engine/physics/Collider.h"
#include "game/combat/avatar/PlayerController.h"
#include "game/flow/GameManager.h"
#include "game/flow/feedback/LocalizationManager.h"

namespace Controller {

bool EndOfLine::IsAvatar(const engine::Collider& collider) {
    return static_cast<bool>(collider.GetComponentInParent<game::PlayerController>());
}

void EndOfLine::OnTriggerEnter(engine::Collider& other) {
    // The count rises for each avatar collider, but just the step from 0 to 1 goes on to fail the
    // level.
    if (!IsAvatar(other) || m_avatarCollidersInside++ > 0) return;
    const std::string text = game::LocalizationManager::GetLocalizationString("End Of Line");
    Managers::GameManager::Instance()->FailLevel(Managers::FailReason::End_Of_Line, text);
}

void EndOfLine::OnTriggerExit(engine::Collider& other) {
    if (IsAvatar(other) && m_avatarCollidersInside > 0) --m_avatarCollidersInside;
}

}  // namespace Controller
