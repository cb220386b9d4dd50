#pragma once

#include <functional>
#include <string>

namespace platform {

/// Shows links in the player's browser, mail program or store.
class UrlOpener {
public:
    /// Refuses, with a warning, anything but an http, https, mailto or market link.
    static bool Open(const std::string& url);

    /// Says who shows links. Until then they are only recorded.
    static void SetLauncher(std::function<void(const std::string& url)> launcher);
    /// The desktop's launcher: gives the link to xdg-open as one argument, never through a shell.
    static void LaunchOnDesktop(const std::string& url);
};

}  // namespace platform
