#pragma once

#include "engine/core/Color.h"
#include "tests/support/ChildProcess.h"

struct _XDisplay;

namespace tests {

/// An X server of its own, with a mouse to work and a screen to read. Points count from the top left of the one window
/// that it is expected to show.
class VirtualDisplay {
public:
    VirtualDisplay();
    ~VirtualDisplay();

    /// For the variable DISPLAY.
    const std::string& Name() const { return m_name; }
    /// Black while there is no window.
    engine::Color ColorAt(int x, int y) const;
    void Click(int x, int y) const;

private:
    std::optional<glm::ivec2> WindowCorner() const;

    ChildProcess m_server;
    std::string m_name;
    _XDisplay* m_display;
};

}  // namespace tests
