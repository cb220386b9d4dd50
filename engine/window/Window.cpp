/*
 * Drives the application from SDL. Run handles the waiting events, which become input, focus and
 * size for the engine, then runs a frame and sleeps until the next is due. Drawing is not called
 * from Run directly: Present is subscribed to the frame loop's drawing phase. Without focus no
 * frames run, and the loop blocks until an event arrives.
 */
#include "engine/window/Window.h"

#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/scene/Application.h"
#include "engine/scene/FrameLoop.h"

#include <SDL.h>

#include <thread>

namespace engine {
namespace {

constexpr int kSmallestSide = 240;

// Relies on A to Z and Digit0 to Digit9 being consecutive in Key: SDLK_c is 2 past SDLK_a, so it
// gives Key::A plus 2.
Key KeyAfter(Key first, int steps) {
    return static_cast<Key>(static_cast<int>(first) + steps);
}

Key KeyOf(SDL_Keycode code) {
    if (code >= SDLK_a && code <= SDLK_z) return KeyAfter(Key::A, code - SDLK_a);
    if (code >= SDLK_0 && code <= SDLK_9) return KeyAfter(Key::Digit0, code - SDLK_0);
    switch (code) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return Key::Back;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Enter;
        case SDLK_SPACE: return Key::Space;
        case SDLK_TAB: return Key::Tab;
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_DELETE: return Key::Delete;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_UP: return Key::Up;
        case SDLK_DOWN: return Key::Down;
        case SDLK_LSHIFT: return Key::LeftShift;
        case SDLK_LCTRL: return Key::LeftControl;
        case SDLK_LALT: return Key::LeftAlt;
        case SDLK_BACKQUOTE: return Key::Backquote;
        case SDLK_F1: return Key::F1;
        default: return Key::None;
    }
}

Key KeyOfButton(int button) {
    switch (button) {
        case SDL_BUTTON_LEFT: return Key::Pointer;
        case SDL_BUTTON_RIGHT: return Key::MouseRight;
        case SDL_BUTTON_MIDDLE: return Key::MouseMiddle;
        default: return Key::None;
    }
}

// Keys and buttons without a counterpart arrive as None and are dropped here, so callers need not
// check.
void Feed(Key key, bool down) {
    if (key != Key::None) InputFeed::SetKey(key, down);
}

}  // namespace

Window::Window(const std::string& title) : m_display(title) {
    SDL_SetWindowMinimumSize(m_display.NativeWindow(), kSmallestSide, kSmallestSide);
    SDL_GL_SetSwapInterval(1);
    ReportSize();
    m_subscriptions += FrameLoop::At(Phase::Drawing).Add(this, &Window::Present);
}

void Window::Run() {
    while (!Application::IsQuitRequested()) {
        // Given null, SDL leaves the event in the queue, so the polling loop below still receives
        // it.
        if (!Application::IsFocused()) SDL_WaitEvent(nullptr);
        for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
        // Focus is asked for again, as the events just handled may have changed it.
        if (Application::IsFocused()) FrameLoop::RunFrame();
        WaitForNextFrame();
    }
}

// SDL reports the first finger as the left mouse button.
void Window::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: return Application::Quit();
        case SDL_WINDOWEVENT: return HandleWindowEvent(event.window);
        case SDL_MOUSEMOTION: return MovePointer(event.motion.x, event.motion.y);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // The pointer moves first, so that the press or release counts at the place of the
            // click.
            MovePointer(event.button.x, event.button.y);
            return Feed(KeyOfButton(event.button.button), event.type == SDL_MOUSEBUTTONDOWN);
        case SDL_MOUSEWHEEL: return InputFeed::Scroll(event.wheel.preciseY);
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // A held key counts as one press; repeated characters still come in as text input.
            if (!event.key.repeat) Feed(KeyOf(event.key.keysym.sym), event.type == SDL_KEYDOWN);
            return;
        case SDL_TEXTINPUT: return InputFeed::Type(event.text.text);
        default: return;
    }
}

void Window::HandleWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED: return Application::SetFocused(true);
        case SDL_WINDOWEVENT_FOCUS_LOST: return Application::SetFocused(false);
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        // Another display can have a different refresh rate or pixel density, even if the window
        // keeps its size.
        case SDL_WINDOWEVENT_DISPLAY_CHANGED: return ReportSize();
        case SDL_WINDOWEVENT_EXPOSED:
            // No frame runs without focus, so an uncovered window has to be redrawn here.
            if (!Application::IsFocused()) Present();
            return;
        default: return;
    }
}

void Window::MovePointer(int x, int y) const {
    glm::ivec2 windowSize;
    SDL_GetWindowSize(m_display.NativeWindow(), &windowSize.x, &windowSize.y);
    // Goes through a share of the window because the drawable can have more pixels than the window
    // has units: x = 399 of 800 is 399.5 / 800, which is 799 on a screen 1600 wide. SDL counts y
    // from the top and the engine from the bottom, hence the flip.
    const Vec2 share = (Vec2(x, y) + 0.5f) / Vec2(windowSize);
    InputFeed::MovePointer(Vec2(share.x, 1 - share.y) * Screen::Size());
}

void Window::ReportSize() const {
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(m_display.NativeWindow(), &size.x, &size.y);
    Screen::SetSize(std::max(size.x, 1), std::max(size.y, 1));

    SDL_DisplayMode mode{};
    // SDL gives a rate of 0 when it does not know it. The previous rate then stays, as
    // WaitForNextFrame may divide by it.
    if (SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(m_display.NativeWindow()), &mode) == 0 &&
        mode.refresh_rate > 0) {
        Screen::SetRefreshRate(mode.refresh_rate);
    }
}

void Window::Present() {
    m_display.GetGraphics().DrawFrame();
    m_display.GetGraphics().CopyFrameToWindow();
    SDL_GL_SwapWindow(m_display.NativeWindow());
}

// Not every driver waits for the display, and a late frame is not made up for.
void Window::WaitForNextFrame() {
    const int target = Application::TargetFrameRate();
    const std::chrono::nanoseconds period =
        std::chrono::nanoseconds(std::chrono::seconds(1)) / (target > 0 ? target : Screen::RefreshRate());
    // At 50 frames a second the period is 20 ms. A frame that took 35 ms is already past its time,
    // so the schedule restarts from now without a sleep. The first call does not wait either,
    // since m_nextFrame starts at the clock's epoch.
    m_nextFrame = std::max(m_nextFrame + period, std::chrono::steady_clock::now());
    std::this_thread::sleep_until(m_nextFrame);
}

}  // namespace engine
