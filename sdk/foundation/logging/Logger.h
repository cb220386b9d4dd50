#pragma once

#include "sdk/foundation/logging/ILog.h"

#include <functional>
#include <string>

namespace ZandrelGames::Utilities {

/// Writes to the platform log, with its name before each message and the application's identifier after it.
class Logger final : public ILog {
public:
    using LevelFunc = std::function<LogLevel()>;

    /// Without `levelFunc` it follows `LogManager::GlobalLevel`.
    explicit Logger(std::string name, LevelFunc levelFunc = {});
    Logger(std::string name, LogLevel level);

    const std::string& Name() const { return m_name; }
    LogLevel Level() const override { return m_levelFunc(); }
    bool IsEnabled(LogLevel level) const override;

private:
    void Emit(LogLevel level, std::string_view message, const LogDetails& details) override;

    std::string m_name;
    LevelFunc m_levelFunc;
};

}  // namespace ZandrelGames::Utilities
