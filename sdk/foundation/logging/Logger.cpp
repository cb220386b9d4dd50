/*
 * Formats messages into single entries for the engine's log and decides which levels may pass. A
 * logger asks its level function at each check, so one that follows the global level picks up
 * later changes to it.
 */
#include "sdk/foundation/logging/Logger.h"

#include "engine/core/Log.h"
#include "platform/device/DeviceInfo.h"
#include "sdk/foundation/logging/LogManager.h"

namespace ZandrelGames::Utilities {

namespace {
engine::LogSeverity SeverityOf(LogLevel level) {
    if (level < LogLevel::Warn) return engine::LogSeverity::Info;
    return level == LogLevel::Warn ? engine::LogSeverity::Warning : engine::LogSeverity::Error;
}
}  // namespace

Logger::Logger(std::string name, LevelFunc levelFunc)
    : m_name(std::move(name)), m_levelFunc(levelFunc ? std::move(levelFunc) : &LogManager::GlobalLevel) {}

Logger::Logger(std::string name, LogLevel level) : Logger(std::move(name), [level] { return level; }) {}

bool Logger::IsEnabled(LogLevel level) const {
    // Both thresholds must let the level through, so a logger's own level can only narrow the
    // global one: with the global level at Warn, a logger set lower still drops what is below
    // Warn.
    return level < LogLevel::Off && LogManager::GlobalLevel() <= level && Level() <= level;
}

void Logger::Emit(LogLevel level, std::string_view message, const LogDetails& details) {
    std::string entry = m_name;
    if (details.context) entry += " (" + details.context->Path() + ")";
    entry += level == LogLevel::Fatal ? ": [!] " : ": ";
    entry += message;
    entry += "\n[" + platform::ApplicationInfo::Current().identifier + (details.formatted ? "] " : "]");
    engine::Log::Write(SeverityOf(level), entry);
    if (details.exception) engine::Log::Error(details.exception->what());
}

}  // namespace ZandrelGames::Utilities
