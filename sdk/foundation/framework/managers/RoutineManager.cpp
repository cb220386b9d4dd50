/*
 * Starts a routine on the shared host, or returns a default-constructed handle when there is none.
 */
#include "sdk/foundation/framework/managers/RoutineManager.h"

namespace ZandrelGames::Nubrel {

engine::RoutineHandle RoutineExtensions::Start(engine::Routine routine) {
    const auto host = RoutineManager::Instance();
    return host ? host->StartRoutine(std::move(routine)) : engine::RoutineHandle();
}

}  // namespace ZandrelGames::Nubrel
