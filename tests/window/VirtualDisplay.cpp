/*
 * Starts an X server and works with it through Xlib, turning points in the shown window into
 * points on the whole screen to read pixels and fake mouse input. The window's corner is looked up
 * on each call, so the window may appear, move or go in between.
 */
#include "tests/window/VirtualDisplay.h"

#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

namespace tests {

// The order of the members matters: the server starts, writes its display number to standard
// output, and only then can the display be opened. A line "99" gives the name ":99".
VirtualDisplay::VirtualDisplay()
    : m_server({"Xvfb", "-displayfd", "1", "-screen", "0", "1280x1280x24", "-nolisten", "tcp"}),
      m_name(":" + m_server.ReadLine()),
      m_display(XOpenDisplay(m_name.c_str())) {
    if (!m_display) throw std::runtime_error("Xvfb did not start");
    // A window may go between being listed and being asked about, which by default would end the program.
    XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
}

VirtualDisplay::~VirtualDisplay() {
    // Runs before `m_server` is destroyed. Were the server to go first, Xlib would find its
    // connection broken.
    XCloseDisplay(m_display);
}

engine::Color VirtualDisplay::ColorAt(int x, int y) const {
    const std::optional<glm::ivec2> corner = WindowCorner();
    if (!corner) return engine::kBlack;
    XImage* image =
        XGetImage(m_display, DefaultRootWindow(m_display), corner->x + x, corner->y + y, 1, 1, AllPlanes, ZPixmap);
    if (!image) return engine::kBlack;
    const auto rgb = static_cast<std::uint32_t>(XGetPixel(image, 0, 0));
    XDestroyImage(image);
    return engine::Color::Hex(rgb);
}

void VirtualDisplay::Click(int x, int y) const {
    // Throws if no window is showing, unlike `ColorAt`, so wait for the window before clicking.
    const glm::ivec2 corner = WindowCorner().value();
    XTestFakeMotionEvent(m_display, -1, corner.x + x, corner.y + y, CurrentTime);
    XTestFakeButtonEvent(m_display, Button1, True, CurrentTime);
    XTestFakeButtonEvent(m_display, Button1, False, CurrentTime);
    // Sends the buffered events and waits until the server has handled them; without it they could
    // stay in the buffer.
    XSync(m_display, False);
}

std::optional<glm::ivec2> VirtualDisplay::WindowCorner() const {
    Window root = 0;
    Window parent = 0;
    Window* windows = nullptr;
    unsigned count = 0;
    XQueryTree(m_display, DefaultRootWindow(m_display), &root, &parent, &windows, &count);
    std::optional<glm::ivec2> corner;
    for (const Window window : std::span(windows, count)) {
        // Zeroed, so a window that vanished before the query counts as unmapped and is passed
        // over.
        XWindowAttributes attributes{};
        XGetWindowAttributes(m_display, window, &attributes);
        // The list runs from the bottom of the stack to the top, so the topmost visible window
        // wins.
        if (attributes.map_state == IsViewable) corner = {attributes.x, attributes.y};
    }
    XFree(windows);
    return corner;
}

}  // namespace tests
