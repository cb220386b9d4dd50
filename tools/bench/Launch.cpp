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

/// Starts the driver program afresh on the machine's clock, as the game runs, with those commands, and returns the
/// milliseconds until it has answered them all: the process's start, its libraries and its assets included.
double MillisecondsToAnswer(const std::vector<std::string_view>& commands) {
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
        execl(program.c_str(), program.c_str(), "--real-clock", "--data-dir", folder.c_str(), nullptr);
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

void MeasureLaunches(std::string_view label, const std::vector<std::string_view>& commands) {
    drive::Samples samples;
    for (int i = 0; i < kLaunches; ++i) samples.Add(MillisecondsToAnswer(commands));
    std::puts(engine::Format("{0}, {1} launches: {2} ms (target: < 1500)", label, kLaunches,
                             Describe(samples.Summary(), {"p50", "max"}))
                  .c_str());
}

}  // namespace

// The start menu opens when the player reaches the first cover, a walk of nearly a second of the game's time. On the
// machine's clock the frames that go into it depend on how long each takes, as in the game.
void Launch() {
    const std::string_view reachStartMenu = "until screens=StartMenu 600";
    MeasureLaunches("From the start of the process to the start menu, drawing every frame",
                    {"render on", reachStartMenu});
    MeasureLaunches("The same without drawing", {reachStartMenu});
}

}  // namespace bench
