#include "game/flow/levels/EndOfLine.h"

#include "game/flow/GameManager.h"
#include "game/flow/feedback/LocalizationManager.h"

namespace Controller {

void EndOfLine::OnTriggerEnter(engine::Collider& /*other*/) {
    const std::string text = game::LocalizationManager::GetLocalizationString("End Of Line");
    Managers::GameManager::Instance()->FailLevel(Managers::FailReason::End_Of_Line, text);
}

}  // namespace Controller
