/*
 * Speaks to a child process in lines, one command out and one line of JSON back. Do parses what
 * Reply has accepted, and Reply and Quit write through Send, so a failed write throws from each of
 * them. A reply left unread after Send would be taken for the answer to the next command.
 */
#include "tests/robustness/DriverProcess.h"

#include "engine/core/Files.h"
#include "engine/core/Format.h"
#include "engine/core/Json.h"

#include <stdexcept>

namespace tests {

std::vector<std::string> DriverProcess::CommandLine(const std::filesystem::path& dataFolder,
                                                    const std::vector<std::string>& options) {
    std::vector<std::string> line{engine::ProgramFolder() / "backblast-drive", "--data-dir", dataFolder};
    line.insert(line.end(), options.begin(), options.end());
    return line;
}

DriverProcess::DriverProcess(const std::filesystem::path& dataFolder, const std::vector<std::string>& options)
    : m_process(CommandLine(dataFolder, options), dataFolder.parent_path() / "driver.log") {}

std::string DriverProcess::Reply(std::string_view command) {
    Send(command);
    std::string reply = m_process.ReadLine();
    // No reply, broken JSON and an answer without a true "ok" all end in the throw below.
    const engine::Value parsed = engine::TryParseJson(reply).value_or(engine::Value());
    if (!parsed.IsMap() || parsed["ok"] != engine::Value(true))
        throw std::runtime_error(engine::Format("\"{0}\": {1}", command, reply.empty() ? "no reply" : reply));
    return reply;
}

engine::Value DriverProcess::Do(std::string_view command) {
    // Reply has already parsed this same text, so value() has something to return.
    return engine::TryParseJson(Reply(command)).value();
}

void DriverProcess::Send(std::string_view command) {
    if (!m_process.WriteLine(command))
        throw std::runtime_error(engine::Format("\"{0}\": the driver has ended", command));
}

int DriverProcess::Quit() {
    Send("quit");
    return m_process.Wait();
}

}  // namespace tests
