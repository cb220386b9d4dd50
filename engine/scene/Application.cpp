/*
 * Sets up and tears down one run of the engine, and keeps its focus, quit and frame rate state.
 * The constructor ends whatever run came before, then puts the state, clock, random stream and
 * world in place. The static methods all work on one per-run state, so a new application starts
 * with fresh flags and events.
 */
#include "engine/scene/Application.h"

#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

struct ApplicationState {
    bool focused = true;
    bool quitRequested = false;
    bool quitting = false;
    int targetFrameRate = 60;
    Event<bool> focusChanged;
    Event<> quittingEvent;
    Event<> stopped;
};

ApplicationState& State() {
    return PerRun<ApplicationState>::Get();
}

}  // namespace

Application::Application(LaunchSettings settings) {
    EndRun();  // whatever was used without an application
    PerRun<ApplicationState>::Emplace();
    PerRun<Clock>::Emplace(settings.virtualClockStart);
    PerRun<RandomStream>::Emplace(settings.seed);
    PerRun<World>::Emplace();
    Screen::SetSize(settings.screenWidth, settings.screenHeight);
    Assets::Configure(std::move(settings.assets));
}

Application::~Application() {
    // Set before anything is announced, so that quit handlers already see IsQuitting as true.
    State().quitting = true;
    World::Instance().AnnounceQuit();
    Quitting().RaiseGuarded();
    World::Instance().ClearEverything();
    Stopped().RaiseGuarded();
    // Last, because the events raised above live in the per-run state.
    EndRun();
}

void Application::SetFocused(bool focused) {
    // Setting the focus it already has announces nothing. The new value is stored first, so
    // handlers that ask IsFocused get it.
    if (std::exchange(State().focused, focused) == focused) return;
    World::Instance().AnnounceFocus(focused);
    FocusChanged().RaiseGuarded(focused);
}

bool Application::IsFocused() {
    return State().focused;
}

Event<bool>& Application::FocusChanged() {
    return State().focusChanged;
}

void Application::Quit() {
    State().quitRequested = true;
}

bool Application::IsQuitRequested() {
    return State().quitRequested;
}

bool Application::IsQuitting() {
    return State().quitting;
}

Event<>& Application::Quitting() {
    return State().quittingEvent;
}

Event<>& Application::Stopped() {
    return State().stopped;
}

int Application::TargetFrameRate() {
    return State().targetFrameRate;
}

void Application::SetTargetFrameRate(int framesPerSecond) {
    // Zero and negative rates are ignored and the former rate stays.
    if (framesPerSecond > 0) State().targetFrameRate = framesPerSecond;
}

}  // namespace engine
