#pragma once

#include "game/flow/utilities/SingletonBehaviour.h"

namespace game {

/// Delayed calls that outlive whoever asked for them. They cannot be cancelled, so an action that captures a component
/// goes through `WhileAlive`. An empty action is skipped.
class WaitUtils : public Utilities::SingletonBehaviour<WaitUtils> {
public:
    /// Never runs the action during the call.
    static void WaitAndDo(bool realTime, float timeInSeconds, Action action);
    /// The routine behind `WaitAndDo`, for a caller that wants to own it.
    static engine::Routine Execute(bool realTime, float timeInSeconds, Action action);
    /// Runs the action after that much real time, or as soon as `skipWait` holds.
    static void WaitIFAndDo(float seconds, Action action, std::function<bool()> skipWait);
    /// Runs the action now and then once a frame, for as long as `condition` holds.
    static void FakeUpdate(Action action, std::function<bool()> condition);
};

class DelayUtils {
public:
    /// Runs the action after that much game time, unless the host is deactivated or destroyed first.
    static void Invoke(engine::Component& host, Action action, float delay);
};

}  // namespace game
