#include "game/flow/levels/EndOfLine.h"

#include "engine/physics/Collider.h"
#include "game/combat/avatar/PlayerController.h"
#include "game/flow/GameManager.h"
#include "game/flow/feedback/LocalizationManager.h"

namespace Controller {

void EndOfLine::OnTriggerEnter(engine::Collider& other) {
    if (!other.GetComponentInParent<game::PlayerController>()) return;
    const std::string text = game::LocalizationManager::GetLocalizationString("End Of Line");
    Managers::GameManager::Instance()->FailLevel(Managers::FailReason::End_Of_Line, text);
}

}  // namespace Controller
