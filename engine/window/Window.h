#pragma once

#include "engine/core/Event.h"
#include "engine/window/Display.h"

#include <chrono>

union SDL_Event;
struct SDL_WindowEvent;

namespace engine {

/// The game's window: it shows the frames, and reports its size, its focus and the player's input to the engine.
class Window {
public:
    /// Throws `DisplayError`.
    explicit Window(const std::string& title);

    /// Runs frames, at no more than the target frame rate, until the application is asked to quit. While the
    /// application is paused it only waits for events.
    void Run();

private:
    void Handle(const SDL_Event& event);
    void HandleWindowEvent(const SDL_WindowEvent& event);
    void MovePointer(int x, int y) const;
    void ReportSize() const;
    void Present();
    void WaitForNextFrame();

    Display m_display;
    std::chrono::steady_clock::time_point m_nextFrame;
    Subscriptions m_subscriptions;
};

}  // namespace engine
