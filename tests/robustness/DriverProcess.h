#pragma once

#include "engine/core/Value.h"
#include "tests/support/ChildProcess.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace tests {

/// The driver program beside the test, as a process of its own that a test may kill. Its log goes to "driver.log"
/// beside the data folder.
class DriverProcess {
public:
    DriverProcess(const std::filesystem::path& dataFolder, const std::vector<std::string>& options);

    /// The reply as it came; a refusal, or no reply, ends the test.
    std::string Reply(std::string_view command);
    engine::Value Do(std::string_view command);
    /// Sends a command and does not wait for its reply.
    void Send(std::string_view command);
    void Kill() { m_process.Kill(); }
    /// Quits as closing the window would, and returns the exit status.
    int Quit();

private:
    static std::vector<std::string> CommandLine(const std::filesystem::path& dataFolder,
                                                const std::vector<std::string>& options);

    ChildProcess m_process;
};

}  // namespace tests
