/*
 * Hands one registry to the flow, combat, enemies and UI folders in turn; a new component belongs
 * in its folder's function, not here.
 */
#include "game/Game.h"

#include "game/combat/CombatComponents.h"
#include "game/enemies/EnemiesComponents.h"
#include "game/flow/FlowComponents.h"
#include "game/ui/UiComponents.h"

namespace game {

void RegisterGameComponents(engine::ComponentRegistry& registry) {
    RegisterFlowComponents(registry);
    RegisterCombatComponents(registry);
    RegisterEnemiesComponents(registry);
    RegisterUiComponents(registry);
}

}  // namespace game
