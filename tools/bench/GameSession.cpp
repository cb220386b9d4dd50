/*
 * Runs the whole game in a scratch folder for the benchmarks and supplies their helpers for
 * commands, peak memory and text. A session makes its folder before the driver that uses it, and
 * takes them down in the opposite order.
 */
#include "tools/bench/GameSession.h"

#include "game/flow/levels/LevelManager.h"

#include <fstream>
#include <stdexcept>

namespace bench {

namespace fs = std::filesystem;

GameSession::GameSession(int firstLevel) : m_folder(MakeScratchFolder()) {
    app::LaunchOptions options = drive::Driver::DefaultOptions();
    options.dataFolder = m_folder;
    if (firstLevel > 1) {
        // The game is told which level was played last, so starting at level 5 stores 4.
        options.preferences.Set("LastPlayedLevel", firstLevel - 1);
        options.preferences.Set("DidArcherTutorial", 1);
    }
    m_driver = std::make_unique<drive::Driver>(options);
}

GameSession::~GameSession() {
    // Members would otherwise be destroyed only after this body, leaving the driver alive while
    // its folder is deleted. The error code keeps a failed removal from throwing out of the
    // destructor.
    m_driver.reset();
    std::error_code ignored;
    fs::remove_all(m_folder, ignored);
}

engine::Value GameSession::Do(std::string_view command) {
    engine::Value reply = m_driver->Execute(command);
    if (!reply["ok"].AsBool()) {
        throw std::runtime_error(engine::Format("\"{0}\" failed: {1}", command, reply["error"].AsString()));
    }
    return reply;
}

const std::vector<std::string>& GameSession::MainLevels() {
    return Managers::LevelManager::Instance()->levelNameList;
}

const std::vector<std::string>& GameSession::LoopedLevels() {
    return Managers::LevelManager::Instance()->loopedLevelNameList;
}

fs::path MakeScratchFolder() {
    std::string pattern = (fs::temp_directory_path() / "backblast-bench-XXXXXX").string();
    // mkdtemp replaces the X's in place, so `pattern` then holds the real path.
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make a folder in " + pattern);
    return pattern;
}

double PeakResidentMegabytes() {
    std::ifstream status("/proc/self/status");
    constexpr std::string_view kPeak = "VmHWM:";
    for (std::string line; std::getline(status, line);) {
        // The kernel gives this figure in kB, so 204800 becomes 200; stod skips the blanks before
        // the number and stops at the unit.
        if (line.starts_with(kPeak)) return std::stod(line.substr(kPeak.size())) / 1024;
    }
    return 0;
}

void ForgetPeakMemory() {
    // On Linux this resets the peak to what is resident now, not to zero.
    std::ofstream("/proc/self/clear_refs") << "5";
}

std::string Describe(const engine::Value& summary, std::initializer_list<std::string_view> figures) {
    std::vector<std::string> parts;
    for (const std::string_view figure : figures) {
        parts.push_back(engine::Format("{0} {1}", figure, summary[figure].AsDouble()));
    }
    return engine::Join(parts, ", ");
}

}  // namespace bench
