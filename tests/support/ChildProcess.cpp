/*
 * Runs a program as a child process and talks to it line by line over two pipes. The constructor
 * starts it, ReadLine and WriteLine use our ends of the pipes, and Wait, Kill and the destructor
 * end and collect it. m_ended keeps a collected process id from being signalled or waited for
 * again.
 */
#include "tests/support/ChildProcess.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <stdexcept>
#include <utility>

namespace tests {

// The command needs at least the program's name. The argument pointers refer into this copy of it,
// which lives until execvp.
ChildProcess::ChildProcess(std::vector<std::string> command, const std::filesystem::path& errorLog) {
    std::vector<char*> arguments;
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    // A write to a child that has ended must fail, not end the test program.
    std::signal(SIGPIPE, SIG_IGN);
    int input[2];
    int output[2];
    // Close-on-exec keeps these ends out of other children, where a copy would hide the end of a
    // stream; dup2 clears it for the child's own two.
    if (pipe2(input, O_CLOEXEC) != 0 || pipe2(output, O_CLOEXEC) != 0)
        throw std::runtime_error("cannot start " + command[0]);
    m_id = fork();
    if (m_id < 0) throw std::runtime_error("cannot start " + command[0]);
    if (m_id == 0) {
        // Ends the child even if the test program dies without running the destructor. Linux ties
        // this to the thread that forked.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        dup2(input[0], STDIN_FILENO);
        dup2(output[1], STDOUT_FILENO);
        const int log = errorLog.empty() ? -1 : open(errorLog.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
        if (log >= 0) dup2(log, STDERR_FILENO);
        execvp(arguments[0], arguments.data());
        // Reached only when execvp fails; it skips the exit handlers and buffers copied from the
        // parent.
        _exit(EXIT_FAILURE);
    }
    close(input[0]);
    // While our copy of the write end stayed open, ReadLine would never see the output end.
    close(output[1]);
    m_input = input[1];
    m_output = output[0];
}

ChildProcess::~ChildProcess() {
    if (!m_ended) kill(m_id, SIGTERM);
    // Blocks until the child has acted on the signal, and collects it so that no zombie remains.
    Wait();
    close(m_input);
    close(m_output);
}

int ChildProcess::Wait() {
    if (m_ended) return m_status;
    int status = 0;
    m_ended = waitpid(m_id, &status, 0) == m_id;
    // Only a normal exit has a status; a child ended by a signal, as after Kill, gives -1.
    m_status = m_ended && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return m_status;
}

void ChildProcess::Kill() {
    if (!m_ended) kill(m_id, SIGKILL);
    Wait();
}

std::string ChildProcess::ReadLine() const {
    std::array<char, 4096> chunk{};
    std::size_t end = 0;
    // A read can bring several lines or part of one: after "a\nb\nc" two calls return a and b, and
    // c waits for its newline or the end of the output.
    while ((end = m_unread.find('\n')) == std::string::npos) {
        const ssize_t count = read(m_output, chunk.data(), chunk.size());
        if (count <= 0) return std::exchange(m_unread, {});
        m_unread.append(chunk.data(), count);
    }
    std::string line = m_unread.substr(0, end);
    m_unread.erase(0, end + 1);
    return line;
}

bool ChildProcess::WriteLine(std::string_view line) const {
    const std::string text = std::string(line) + '\n';
    // A pipe may take only part of the text, so the rest is offered again.
    for (std::size_t written = 0; written < text.size();) {
        const ssize_t count = write(m_input, text.data() + written, text.size() - written);
        if (count <= 0) return false;
        written += count;
    }
    return true;
}

}  // namespace tests
