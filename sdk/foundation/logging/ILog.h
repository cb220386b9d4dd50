/*
 * Defines the logger interface and its severity levels. The shorthand methods lead to Write or
 * WriteFormat, which ask IsEnabled first and only then pass the finished text to the private Emit.
 * An implementation supplies the level test and the output, while callers cannot reach Emit past
 * the test.
 */
#pragma once

#include "engine/core/Format.h"

#include <cstdint>
#include <exception>
#include <string_view>

namespace engine {
class Entity;
}

namespace ZandrelGames::Utilities {

// The values rise with severity, and Off compares above each level that a message is written at
// here.
enum class LogLevel : std::uint8_t { Debug, Info, Warn, Error, Fatal, Off };

/// What a message may bring along.
struct LogDetails {
    /// Follows the message as an entry of its own.
    const std::exception* exception = nullptr;
    /// The scene object or component that the message is about.
    const engine::Entity* context = nullptr;
    /// The message was filled in from a format.
    bool formatted = false;
};

/// A named logger. Nothing is formatted for a level that is not enabled.
class ILog {
public:
    virtual ~ILog() = default;

    virtual LogLevel Level() const = 0;
    // Decides alone whether a message reaches Emit, so it is asked for each write and should stay
    // cheap.
    virtual bool IsEnabled(LogLevel level) const = 0;

    void Write(LogLevel level, std::string_view message, const LogDetails& details = {}) {
        if (IsEnabled(level)) Emit(level, message, details);
    }

    template <class... Args>
    void WriteFormat(LogLevel level, const engine::Entity* context, std::string_view format, const Args&... args) {
        // A disabled level skips the formatting, but the caller's argument expressions have been
        // evaluated by then.
        if (IsEnabled(level)) Emit(level, engine::Format(format, args...), {.context = context, .formatted = true});
    }

    bool IsDebugEnabled() const { return IsEnabled(LogLevel::Debug); }
    bool IsInfoEnabled() const { return IsEnabled(LogLevel::Info); }
    bool IsWarnEnabled() const { return IsEnabled(LogLevel::Warn); }
    bool IsErrorEnabled() const { return IsEnabled(LogLevel::Error); }
    bool IsFatalEnabled() const { return IsEnabled(LogLevel::Fatal); }

    void Debug(std::string_view message) { Write(LogLevel::Debug, message); }
    void Info(std::string_view message) { Write(LogLevel::Info, message); }
    void Warn(std::string_view message) { Write(LogLevel::Warn, message); }
    void Error(std::string_view message) { Write(LogLevel::Error, message); }
    void Fatal(std::string_view message) { Write(LogLevel::Fatal, message); }

    // The braces fill LogDetails by position, so exception must remain its first member.
    void Debug(std::string_view message, const std::exception& error) { Write(LogLevel::Debug, message, {&error}); }
    void Info(std::string_view message, const std::exception& error) { Write(LogLevel::Info, message, {&error}); }
    void Warn(std::string_view message, const std::exception& error) { Write(LogLevel::Warn, message, {&error}); }
    void Error(std::string_view message, const std::exception& error) { Write(LogLevel::Error, message, {&error}); }
    void Fatal(std::string_view message, const std::exception& error) { Write(LogLevel::Fatal, message, {&error}); }

    // The format shorthands pass no context; WriteFormat is called directly to attach one.
    template <class... Args>
    void DebugFormat(std::string_view format, const Args&... args) {
        WriteFormat(LogLevel::Debug, nullptr, format, args...);
    }
    template <class... Args>
    void InfoFormat(std::string_view format, const Args&... args) {
        WriteFormat(LogLevel::Info, nullptr, format, args...);
    }
    template <class... Args>
    void WarnFormat(std::string_view format, const Args&... args) {
        WriteFormat(LogLevel::Warn, nullptr, format, args...);
    }
    template <class... Args>
    void ErrorFormat(std::string_view format, const Args&... args) {
        WriteFormat(LogLevel::Error, nullptr, format, args...);
    }
    template <class... Args>
    void FatalFormat(std::string_view format, const Args&... args) {
        WriteFormat(LogLevel::Fatal, nullptr, format, args...);
    }

private:
    // The message may view a temporary string, and the details point to objects of the caller, so
    // whatever is kept after returning must be copied.
    virtual void Emit(LogLevel level, std::string_view message, const LogDetails& details) = 0;
};

}  // namespace ZandrelGames::Utilities
