#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace tests {

/// A program that runs until this object, or the test program, ends. Its standard input and output are ours; its
/// standard error is the test's, or goes to the end of a file.
class ChildProcess {
public:
    explicit ChildProcess(std::vector<std::string> command, const std::filesystem::path& errorLog = {});
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ~ChildProcess();

    /// Waits for a line of its standard output; empty if it ends first.
    std::string ReadLine() const;
    /// False when it no longer reads.
    bool WriteLine(std::string_view line) const;
    /// Waits for it to end, and returns its exit status.
    int Wait();
    /// Ends it at once, as the system does when it runs out of memory or the player swipes it away.
    void Kill();

private:
    pid_t m_id = 0;
    bool m_ended = false;
    int m_status = -1;
    int m_input = -1;
    int m_output = -1;
    mutable std::string m_unread;
};

}  // namespace tests
