/*
 * Checks a link, records it as an outgoing call and passes it to the launcher installed for the
 * run. `LaunchOnDesktop` is one such launcher and takes effect only once given to `SetLauncher`.
 */
#include "platform/device/UrlOpener.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "platform/device/OutgoingCalls.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <thread>

namespace platform {
namespace {

struct Launcher {
    std::function<void(const std::string&)> launch;
};

bool IsLink(std::string_view url) {
    constexpr std::array kSchemes{"http://", "https://", "mailto:", "market://"};
    const std::string lower = engine::ToLower(url);
    // Besides a known scheme, the link may hold no control characters. The letters are compared as
    // unsigned because a UTF-8 byte such as 0xC3 is 195 that way, but -61 as a signed char, which
    // would count as below a space.
    return std::ranges::any_of(kSchemes, [&](const char* scheme) { return lower.starts_with(scheme); }) &&
           std::ranges::none_of(url, [](unsigned char letter) { return letter < ' '; });
}

}  // namespace

bool UrlOpener::Open(const std::string& url) {
    if (!IsLink(url)) {
        engine::Log::Warning(engine::Format("Refused to open \"{0}\": not a link", url));
        return false;
    }
    OutgoingCalls::Record("url", "open", {{"url", url}});
    // Without a launcher the result is still true: it says that the link was accepted, not that
    // something showed it.
    if (const auto& launch = engine::PerRun<Launcher>::Get().launch) launch(url);
    return true;
}

void UrlOpener::SetLauncher(std::function<void(const std::string& url)> launcher) {
    engine::PerRun<Launcher>::Get().launch = std::move(launcher);
}

void UrlOpener::LaunchOnDesktop(const std::string& url) {
    std::string program = "xdg-open";
    std::string argument = url;
    // The strings are local copies because the spawn call takes pointers to non-const text; the
    // null marks the end of the list.
    const std::array<char*, 3> arguments{program.data(), argument.data(), nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments.data(), environ) != 0) {
        return engine::Log::Warning(engine::Format("Could not start {0} to open {1}", program, url));
    }
    // A child that has ended stays a zombie until it is waited for. A detached thread does that,
    // so the caller is not held up; the exit status is ignored.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
}

}  // namespace platform
