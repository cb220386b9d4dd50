#pragma once

#include "sdk/foundation/framework/SingletonBehaviour.h"

namespace ZandrelGames::Nubrel {

/// The component on which code that is no component runs its routines.
class RoutineManager : public SingletonBehaviour<RoutineManager> {};

class RoutineExtensions {
public:
    /// Runs the first step at once. Nothing starts when the host is gone, as it is while the application quits.
    static engine::RoutineHandle Start(engine::Routine routine);
    static void Stop(engine::RoutineHandle handle) { handle.Stop(); }
};

}  // namespace ZandrelGames::Nubrel
