/*
 * Publishes the path and spawn-point lists under the names the engine uses for them.
 */
#include "game/flow/levels/PathController.h"

namespace Controller {

void PathController::Describe(engine::Fields<PathController>& fields) {
    fields.Add("pathList", &PathController::pathList);
    fields.Add("enemySpawn", &PathController::enemySpawn);
}

}  // namespace Controller
