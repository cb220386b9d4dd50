#pragma once

#include "engine/core/Event.h"

#include <string_view>

namespace engine {

enum class LogSeverity { Info, Warning, Error };

/// The platform log, on standard error. Main thread only.
class Log {
public:
    static void Info(std::string_view message) { Write(LogSeverity::Info, message); }
    static void Warning(std::string_view message) { Write(LogSeverity::Warning, message); }
    static void Error(std::string_view message) { Write(LogSeverity::Error, message); }
    static void Write(LogSeverity severity, std::string_view message);

    /// Entries below this severity are not printed; `Written` still reports them.
    static void SetPrintedSeverity(LogSeverity severity);
    static Event<LogSeverity, std::string_view>& Written();
};

}  // namespace engine
