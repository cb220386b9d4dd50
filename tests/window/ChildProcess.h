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

private:
    pid_t m_id = 0;
    int m_output = -1;
};

}  // namespace tests
