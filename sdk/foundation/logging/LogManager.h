#pragma once

#include "sdk/foundation/logging/Logger.h"

#include <optional>

namespace ZandrelGames::Utilities {

/// "Write to this logger at this level."
struct LogMethod {
    ILog& log;
    LogLevel logType;

    void Call(std::string_view message) const { log.Write(logType, message); }
    void Call(std::string_view message, const std::exception& error) const {
        log.Write(logType, message, {.exception = &error});
    }
    template <class... Args>
    void CallFormat(std::string_view format, const Args&... args) const {
        log.WriteFormat(logType, nullptr, format, args...);
    }

    // The forms with a context, which only a `Logger` can attach: over any other `ILog` they write nothing.
    void Call(const engine::Entity& context, std::string_view message) const {
        if (Logger* logger = AsLogger()) logger->Write(logType, message, {.context = &context});
    }
    void Call(const engine::Entity& context, std::string_view message, const std::exception& error) const {
        if (Logger* logger = AsLogger()) logger->Write(logType, message, {.exception = &error, .context = &context});
    }
    template <class... Args>
    void CallFormat(const engine::Entity& context, std::string_view format, const Args&... args) const {
        if (Logger* logger = AsLogger()) logger->WriteFormat(logType, &context, format, args...);
    }

private:
    Logger* AsLogger() const { return dynamic_cast<Logger*>(&log); }
};

/// The loggers, by name. Those that "Config/LoggerConfig" lists have a fixed level; the others follow `GlobalLevel`.
class LogManager {
public:
    /// `levelFunc` counts only when the logger is new.
    static Logger& GetLogger(std::string_view name, Logger::LevelFunc levelFunc = {});
    /// Does nothing when the name is taken.
    static void CreateLogger(std::string_view name, LogLevel level);

    /// No logger writes below this level.
    static LogLevel GlobalLevel();
    static void SetGlobalLevel(LogLevel level);

    // Present when the level is enabled, so that a costly message is built only then.
    static std::optional<LogMethod> Debug(ILog& logger) { return Gate(logger, LogLevel::Debug); }
    static std::optional<LogMethod> Info(ILog& logger) { return Gate(logger, LogLevel::Info); }
    static std::optional<LogMethod> Warn(ILog& logger) { return Gate(logger, LogLevel::Warn); }
    static std::optional<LogMethod> Error(ILog& logger) { return Gate(logger, LogLevel::Error); }
    static std::optional<LogMethod> Fatal(ILog& logger) { return Gate(logger, LogLevel::Fatal); }

private:
    static std::optional<LogMethod> Gate(ILog& logger, LogLevel level);
};

}  // namespace ZandrelGames::Utilities
