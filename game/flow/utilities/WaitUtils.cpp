/*
 * Turns delays and per-frame repeats into coroutines. The static WaitUtils calls run them on the
 * singleton, so they go on without the caller, whereas DelayUtils runs the same Execute routine on
 * the caller's own component and in game time.
 */
#include "game/flow/utilities/WaitUtils.h"

namespace game {
namespace {

engine::Routine WaitOrSkip(float seconds, Action action, std::function<bool()> skipWait) {
    const double deadline = Time::Precise(engine::TimeBase::Real) + seconds;
    // Waiting before testing puts the action at least one frame later, even for zero seconds or a
    // skipWait that already holds.
    do {
        co_await engine::NextFrame();
    } while (!Time::HasReached(deadline, engine::TimeBase::Real) && !skipWait());
    if (action) action();
}

engine::Routine RepeatWhile(Action action, std::function<bool()> condition) {
    // Tested before the first run too, so the action may not run at all.
    while (condition()) {
        if (action) action();
        co_await engine::EndOfFrame();
    }
}

void StartOnHost(engine::Routine routine) {
    // Without a singleton to run on, the routine is dropped.
    if (const auto host = WaitUtils::Instance()) host->StartRoutine(std::move(routine));
}

}  // namespace

void WaitUtils::WaitAndDo(bool realTime, float timeInSeconds, Action action) {
    StartOnHost(Execute(realTime, timeInSeconds, std::move(action)));
}

engine::Routine WaitUtils::Execute(bool realTime, float timeInSeconds, Action action) {
    const auto wait = realTime ? engine::RealSeconds(timeInSeconds) : engine::Seconds(timeInSeconds);
    co_await wait;
    if (action) action();
}

void WaitUtils::WaitIFAndDo(float seconds, Action action, std::function<bool()> skipWait) {
    StartOnHost(WaitOrSkip(seconds, std::move(action), std::move(skipWait)));
}

void WaitUtils::FakeUpdate(Action action, std::function<bool()> condition) {
    StartOnHost(RepeatWhile(std::move(action), std::move(condition)));
}

void DelayUtils::Invoke(engine::Component& host, Action action, float delay) {
    host.StartRoutine(WaitUtils::Execute(false, delay, std::move(action)));
}

}  // namespace game
