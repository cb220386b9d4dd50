/*
 * Drives a frame through its fixed sequence of scene loading, input, physics steps, updates, late
 * updates and drawing. Systems join by subscribing to a phase's event, while components and
 * routines are run directly through the world between phases.
 */
#include "engine/scene/FrameLoop.h"

#include "engine/core/Dispatcher.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

struct Phases {
    // Sized by the last phase: Drawing has index 9, which makes ten events. A phase added after it
    // would fall outside the array unless this changes too.
    std::array<Event<>, static_cast<std::size_t>(Phase::Drawing) + 1> events;
};

void Run(Phase phase) {
    FrameLoop::At(phase).RaiseGuarded();
}

}  // namespace

Event<>& FrameLoop::At(Phase phase) {
    return PerRun<Phases>::Get().events[static_cast<std::size_t>(phase)];
}

void FrameLoop::RunFrame() {
    World& world = World::Instance();
    Time::BeginFrame();
    ErrorBoundary::Run("loading a scene", nullptr, Scenes::AdvanceBackgroundLoad);
    ErrorBoundary::Run("unloading a scene", nullptr, Scenes::AdvanceBackgroundUnloads);
    Dispatcher::Main().RunPending();
    Run(Phase::Input);
    Run(Phase::Pointer);
    world.Updates().RunStarts();

    RunPhysicsSteps();

    world.Updates().RunUpdates();
    Scheduler::RunDueCalls();
    world.Routines().ResumeAfterUpdate();
    Run(Phase::Tweens);
    Run(Phase::Interpolation);
    Run(Phase::Animation);
    Run(Phase::Constraints);
    world.Updates().RunLateUpdates();

    Run(Phase::Cameras);
    Run(Phase::Effects);
    Run(Phase::Drawing);
    world.Routines().ResumeAtEndOfFrame();
    world.EndFrame();
    Assets::ReleaseUnusedIfAsked();
}

void FrameLoop::RunPhysicsSteps() {
    World& world = World::Instance();
    // A frame may hold no step or several, so fixed updates don't match frames one to one.
    while (Time::EnterPhysicsStep()) {
        world.Updates().RunFixedUpdates();
        Run(Phase::PhysicsStep);
        world.Routines().ResumeAfterPhysicsStep();
    }
}

}  // namespace engine
