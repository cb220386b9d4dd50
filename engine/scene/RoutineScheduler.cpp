/*
 * Steps each routine once at its start and again whenever its wait is over. Passes over the list
 * look for routines that are ready; one that ends loses its owner but keeps its place until Sweep,
 * so indices and references hold while steps start or stop others. Ids only rise and new entries
 * go at the back, which keeps the list sorted for Find.
 */
#include "engine/scene/RoutineScheduler.h"

#include "engine/core/Time.h"
#include "engine/scene/World.h"

#include <algorithm>

namespace engine {
namespace {

TimeBase TimeBaseOf(const Wait& wait) {
    return wait.kind == Wait::Kind::RealSeconds ? TimeBase::Real : TimeBase::Game;
}

}  // namespace

bool RoutineHandle::IsRunning() const {
    return World::Instance().Routines().IsRunning(id);
}

void RoutineHandle::Stop() const {
    // With no world there is nothing left to stop, and Peek doesn't create one.
    if (World* world = PerRun<World>::Peek()) world->Routines().Stop(id);
}

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine) {
    const RoutineHandle handle{++m_lastId};
    ++owner.m_routineCount;
    m_routines.emplace_back(new Running{handle.id, &owner, std::move(routine)});
    // The first step may already finish the routine, so the returned handle can be of one that has
    // ended.
    Step(*m_routines.back());
    return handle;
}

void RoutineScheduler::Stop(std::uint64_t id) {
    if (Running* running = Find(id)) End(*running);
}

void RoutineScheduler::StopAll(const Component& owner) {
    // The owner's count ends the loop in place of a check for the list's end, so it must always
    // equal the owner's unfinished entries.
    for (auto next = m_routines.begin(); owner.m_routineCount > 0; ++next) {
        if ((*next)->owner == &owner) End(**next);
    }
}

void RoutineScheduler::ResumeAfterUpdate() {
    RunPass([this](Running& running) { return IsReadyAfterUpdate(running); });
}

void RoutineScheduler::Sweep() {
    std::erase_if(m_routines, [](const auto& running) { return !running->owner; });
}

RoutineScheduler::Running* RoutineScheduler::Find(std::uint64_t id) const {
    const auto found = std::ranges::lower_bound(m_routines, id, {}, &Running::id);
    return found != m_routines.end() && (*found)->id == id && (*found)->owner ? found->get() : nullptr;
}

template <class IsReady>
void RoutineScheduler::RunPass(const IsReady& isReady) {
    ++m_pass;
    for (std::size_t i = 0, count = m_routines.size(); i < count; ++i) {  // by index, as a step may start routines
        Running& running = *m_routines[i];
        // A routine resumed early in this pass by ResumeWaitersOf may stand further down the list;
        // the pass number keeps it from being stepped twice.
        if (!running.owner || running.suspendedInPass == m_pass || !isReady(running)) continue;
        Step(running);
        if (!running.owner) ResumeWaitersOf(running.id);
    }
}

void RoutineScheduler::ResumeWaitingFor(Wait::Kind kind) {
    RunPass([kind](const Running& running) { return running.wait.kind == kind; });
}

bool RoutineScheduler::IsReadyAfterUpdate(Running& running) {
    const Wait& wait = running.wait;
    // Whatever was suspended in this frame waits at least until the next, even for zero seconds.
    if (running.suspendedInFrame == Time::FrameCount()) return false;
    switch (wait.kind) {
        case Wait::Kind::Frame: return true;
        case Wait::Kind::Seconds:
        case Wait::Kind::RealSeconds: return Time::HasReached(running.deadline, TimeBaseOf(wait));
        // Catches a routine that was stopped or had already ended before the wait began, for which
        // ResumeWaitersOf is not called.
        case Wait::Kind::Routine: return !IsRunning(wait.routine);
        case Wait::Kind::Condition: {
            bool holds = false;
            const auto test = [&] { holds = wait.test(wait.condition); };
            // A condition that fails ends its routine. The owner is checked afterwards because the
            // test may also have stopped it.
            if (!ErrorBoundary::Run("a routine's condition", running.owner, test)) End(running);
            return holds && running.owner;
        }
        case Wait::Kind::EndOfFrame:
        case Wait::Kind::PhysicsStep: break;
    }
    return false;
}

void RoutineScheduler::Step(Running& running) {
    running.wait = {};
    ErrorBoundary::Run("a routine", running.owner, [&] { running.routine.Step(); });
    if (running.routine.IsDone()) return End(running);
    running.wait = running.routine.CurrentWait();
    // Worked out for every wait, but read only for the two timed kinds.
    running.deadline = Time::Precise(TimeBaseOf(running.wait)) + running.wait.seconds;
    running.suspendedInFrame = Time::FrameCount();
    running.suspendedInPass = m_pass;
}

// At once, so that splitting a routine into two costs no frame.
void RoutineScheduler::ResumeWaitersOf(std::uint64_t id) {
    for (std::size_t i = 0, count = m_routines.size(); i < count; ++i) {
        Running& waiter = *m_routines[i];
        if (!waiter.owner || waiter.wait.kind != Wait::Kind::Routine || waiter.wait.routine != id) continue;
        Step(waiter);
        // Chains unwind in one go: if 1 waits for 2 and 2 for 3, the end of 3 steps 2, and if that
        // ends it, 1 as well.
        if (!waiter.owner) ResumeWaitersOf(waiter.id);
    }
}

void RoutineScheduler::End(Running& running) {
    // The entry isn't erased, as this may be called from within the routine's own step. A second
    // call finds no owner and leaves the count alone.
    if (Component* owner = std::exchange(running.owner, nullptr)) --owner->m_routineCount;
}

}  // namespace engine
