#include "engine/window/Display.h"

#include "engine/core/Screen.h"

#include <SDL.h>
#include <dlfcn.h>
#include <link.h>

#include <string_view>

namespace engine {
namespace {

/// What is left of the desktop's height for a window, after its title bar.
constexpr float kUsableShare = 0.94f;

glm::ivec2 FittedToDesktop(Vec2 size) {
    SDL_Rect desktop{};
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0 || (size.x <= desktop.w && size.y <= desktop.h)) return size;
    return glm::round(size * std::min(desktop.w / size.x, desktop.h * kUsableShare / size.y));
}

/// SDL would try Wayland whatever the environment says, and that library complains on standard error.
const char* DesktopDrivers() {
    return SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11";
}

/// Keeps the GL drivers that a context loaded in memory until the process ends. Unloading them at every relaunch
/// costs time and leaves what they allocated behind with nothing to account for it.
void PinGraphicsDrivers() {
    dl_iterate_phdr(
        [](dl_phdr_info* module, std::size_t, void*) {
            const std::string_view path = module->dlpi_name;
            const auto names = [path](std::string_view part) { return path.find(part) != std::string_view::npos; };
            if (names("/dri/") || names("libgallium") || names("libEGL") || names("libGLES")) {
                dlopen(module->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
            }
            return 0;
        },
        nullptr);
}

}  // namespace

Display::Video::Video(bool offscreen) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, offscreen ? "offscreen" : DesktopDrivers(),
                            offscreen ? SDL_HINT_OVERRIDE : SDL_HINT_DEFAULT);
    // A run without a window has no event loop to turn a signal into quitting.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, offscreen ? "1" : "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (!started) {
        throw DisplayError(offscreen ? std::string("cannot draw: ") + SDL_GetError()
                                     : "there is no display to open a window on");
    }
}

Display::Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Display::Display() : m_video(true) {
    Open("", {1, 1}, SDL_WINDOW_HIDDEN);
}

Display::Display(const std::string& title) : m_video(false) {
    Open(title, FittedToDesktop(Screen::Size()), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
}

Display::~Display() = default;

void Display::CheckDesktop() {
    const Video desktop(false);
}

Bitmap Display::Capture() {
    m_graphics->DrawFrame();
    return m_graphics->ReadFrame();
}

void Display::Open(const std::string& title, glm::ivec2 size, std::uint32_t flags) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);

    m_window = {SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                 flags | SDL_WINDOW_OPENGL),
                &SDL_DestroyWindow};
    if (m_window) m_context = {SDL_GL_CreateContext(m_window.get()), &SDL_GL_DeleteContext};
    if (!m_context) throw DisplayError(std::string("OpenGL ES 3.0 is not available: ") + SDL_GetError());
    PinGraphicsDrivers();
    m_graphics.emplace();
}

}  // namespace engine
