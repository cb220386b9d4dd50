#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace tests {

/// A program that runs until this object, or the test program, ends.
class ChildProcess {
public:
    explicit ChildProcess(std::vector<std::string> command);
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ~ChildProcess();

    /// Waits for a line of its standard output; empty if it ends first.
    std::string ReadLine() const;
    /// Waits for it to end, and returns its exit status.
    int Wait();

private:
    pid_t m_id = 0;
    bool m_ended = false;
    int m_status = -1;
    int m_output = -1;
};

}  // namespace tests
