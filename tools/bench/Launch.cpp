#include "engine/core/Files.h"
#include "tools/bench/Benchmarks.h"
#include "tools/bench/GameSession.h"
#include "tools/drive/Samples.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>

namespace bench {
namespace {

constexpr int kLaunches = 7;

enum class LaunchClock { Machine, Virtual };

/// Starts the driver program afresh with those commands and returns the milliseconds until it has answered them all:
/// the process's start, its libraries and its assets included.
double MillisecondsToAnswer(LaunchClock clock, const std::vector<std::string_view>& commands) {
    const std::string program = (engine::ProgramFolder() / "backblast-drive").string();
    const std::string folder = MakeScratchFolder().string();
    int input[2];
    int output[2];
    if (pipe2(input, O_CLOEXEC) != 0 || pipe2(output, O_CLOEXEC) != 0) throw std::runtime_error("no pipe");

    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child < 0) throw std::runtime_error("cannot start " + program);
    if (child == 0) {
        dup2(input[0], STDIN_FILENO);
        dup2(output[1], STDOUT_FILENO);
        dup2(open("/dev/null", O_WRONLY), STDERR_FILENO);
        const char* const clockOption = clock == LaunchClock::Machine ? "--real-clock" : nullptr;
        execl(program.c_str(), program.c_str(), "--data-dir", folder.c_str(), clockOption, nullptr);
        _exit(EXIT_FAILURE);
    }
    close(input[0]);
    close(output[1]);
    for (const std::string_view command : commands) {
        const std::string line = std::string(command) + "\n";
        if (write(input[1], line.data(), line.size()) != static_cast<ssize_t>(line.size()))
            throw std::runtime_error("the driver stopped reading");
    }
    std::string replies;
    for (char next = 0; std::ranges::count(replies, '\n') < std::ssize(commands) && read(output[0], &next, 1) == 1;)
        replies += next;
    const std::chrono::duration<double, std::milli> taken = std::chrono::steady_clock::now() - start;

    close(input[1]);
    close(output[0]);
    waitpid(child, nullptr, 0);
    std::filesystem::remove_all(folder);
    if (std::ranges::count(replies, '\n') < std::ssize(commands) || replies.find("\"ok\":false") != std::string::npos)
        throw std::runtime_error("the driver did not reach the start menu: " + replies);
    return taken.count();
}

void MeasureLaunches(std::string_view label, LaunchClock clock, const std::vector<std::string_view>& commands) {
    drive::Samples samples;
    for (int i = 0; i < kLaunches; ++i) samples.Add(MillisecondsToAnswer(clock, commands));
    std::puts(engine::Format("{0}, {1} launches: {2} ms", label, kLaunches, Describe(samples.Summary(), {"p50", "max"}))
                  .c_str());
}

}  // namespace

// The splash stays while the services start, close to a second of the game's time. On the machine's clock, as in the
// game, the frames that fill it take what they take; on the virtual one each of them is 1/48 s whatever it took, and
// without drawing what is left is the launch's own work.
void Launch() {
    MeasureLaunches("From the start of the process to the start menu, drawing every frame (target: < 1500)",
                    LaunchClock::Machine, {"render on", "until screens=StartMenu"});
    MeasureLaunches("  The launch's own work: the same on the virtual clock without drawing", LaunchClock::Virtual,
                    {"until screens=StartMenu"});
}

}  // namespace bench
