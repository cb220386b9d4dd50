/*
 * Forks a program with its standard output on a pipe, hands that output over line by line, and
 * keeps the exit status once the program has been waited for.
 */
#include "tests/window/ChildProcess.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <stdexcept>

namespace tests {

ChildProcess::ChildProcess(std::vector<std::string> command) {
    std::vector<char*> arguments;
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0 || (m_id = fork()) < 0) throw std::runtime_error("cannot start " + command[0]);
    if (m_id == 0) {
        // Ends the child even if the test program dies without running destructors.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        // The copy does not inherit `O_CLOEXEC`, so it survives `execvp` while both original ends
        // close.
        dup2(ends[1], STDOUT_FILENO);
        execvp(arguments[0], arguments.data());
        _exit(EXIT_FAILURE);
    }
    // While the parent held a writing end, `ReadLine` would never see the end of the output.
    close(ends[1]);
    m_output = ends[0];
}

ChildProcess::~ChildProcess() {
    // Once waited for, the id may belong to another process.
    if (!m_ended) kill(m_id, SIGTERM);
    Wait();
    close(m_output);
}

int ChildProcess::Wait() {
    if (m_ended) return m_status;
    int status = 0;
    m_ended = waitpid(m_id, &status, 0) == m_id;
    m_status = m_ended && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return m_status;
}

std::string ChildProcess::ReadLine() const {
    std::string line;
    // Byte by byte, so that nothing after the newline is taken from the pipe and lost.
    for (char next = 0; read(m_output, &next, 1) == 1 && next != '\n';) line += next;
    return line;
}

}  // namespace tests
