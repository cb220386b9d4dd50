// The whole game under the driver, for the benchmarks that play it.
#pragma once

#include "tools/drive/Driver.h"

#include <filesystem>
#include <memory>

namespace bench {

/// The game on the driver's clock with a data folder of its own, which goes with it.
class GameSession {
public:
    /// Launches at that level, counted from 1; past the first, without the tutorial's hints.
    explicit GameSession(int firstLevel = 1);
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;
    ~GameSession();

    /// Runs a driver command and returns its reply; throws with the driver's error when it fails.
    engine::Value Do(std::string_view command);
    drive::Driver& GetDriver() { return *m_driver; }

    /// The names of the main list of levels, and of those that repeat after it.
    static const std::vector<std::string>& MainLevels();
    static const std::vector<std::string>& LoopedLevels();

private:
    std::filesystem::path m_folder;
    std::unique_ptr<drive::Driver> m_driver;
};

/// A folder of its own under the system's temporary one.
std::filesystem::path MakeScratchFolder();

/// The most this process has had resident since the last `ForgetPeakMemory`, in megabytes.
double PeakResidentMegabytes();
void ForgetPeakMemory();

/// "mean 0.31, p99 1.2" and so on, of a driver's summary of samples.
std::string Describe(const engine::Value& summary, std::initializer_list<std::string_view> figures);

}  // namespace bench
