#pragma once

#include "engine/render/Graphics.h"

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

struct SDL_Window;

namespace engine {

/// There is no display to open a window on, or no OpenGL ES 3.0 to draw with. The message is one line for the player.
class DisplayError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A GL context and the renderer that draws with it. One exists at a time, within the life of the `Application`.
class Display {
public:
    /// Without a window; it needs no display server.
    Display();
    /// With a resizable window of the screen's size, or as near to it as the desktop allows.
    explicit Display(const std::string& title);
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;
    ~Display();
    /// Throws `DisplayError` when there is no display to open a window on, so that a program can say so before it
    /// starts anything else.
    static void CheckDesktop();

    Graphics& GetGraphics() { return *m_graphics; }
    SDL_Window* NativeWindow() const { return m_window.get(); }

    /// Draws the current frame and reads it back.
    Bitmap Capture();

private:
    /// SDL's video system, for as long as it lives.
    struct Video {
        explicit Video(bool offscreen);
        ~Video();
    };

    void Open(const std::string& title, glm::ivec2 size, std::uint32_t flags);

    Video m_video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> m_window{nullptr, nullptr};
    std::unique_ptr<void, void (*)(void*)> m_context{nullptr, nullptr};
    std::optional<Graphics> m_graphics;
};

}  // namespace engine
