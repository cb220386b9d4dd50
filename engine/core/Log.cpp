/*
 * Sends an entry to two places: the console logger, which drops what lies below its level, and
 * then the listeners of `Written`, which get it whatever the level. Both live in one `PerRun`
 * object, so the level and the listeners last for one run.
 */
#include "engine/core/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

namespace engine {
namespace {

struct PlatformLog {
    PlatformLog() { logger.set_pattern("%^[%l]%$ %v"); }

    // Built directly and so absent from spdlog's registry, where a second run would find the name
    // taken.
    spdlog::logger logger{"backblast", std::make_shared<spdlog::sinks::stderr_color_sink_mt>()};
    Event<LogSeverity, std::string_view> written;
};

spdlog::level::level_enum ToLevel(LogSeverity severity) {
    switch (severity) {
        case LogSeverity::Info: return spdlog::level::info;
        case LogSeverity::Warning: return spdlog::level::warn;
        case LogSeverity::Error: break;
    }
    return spdlog::level::err;
}

}  // namespace

void Log::Write(LogSeverity severity, std::string_view message) {
    PerRun<PlatformLog>::Get().logger.log(ToLevel(severity), spdlog::string_view_t(message));
    Written().Raise(severity, message);
}

void Log::SetPrintedSeverity(LogSeverity severity) {
    PerRun<PlatformLog>::Get().logger.set_level(ToLevel(severity));
}

Event<LogSeverity, std::string_view>& Log::Written() {
    return PerRun<PlatformLog>::Get().written;
}

}  // namespace engine
