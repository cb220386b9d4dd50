/*
 * Keeps the named loggers and the global level in one registry, which is seeded from the
 * configuration when it is built. Loggers are created on first request and then shared by name.
 */
#include "sdk/foundation/logging/LogManager.h"

#include "engine/assets/Assets.h"

#include <map>

namespace ZandrelGames::Utilities {

namespace {

struct LoggerConfig {
    std::map<std::string, LogLevel> Loggers;

    static void Describe(engine::Fields<LoggerConfig>& fields) { fields.Add("Loggers", &LoggerConfig::Loggers); }
};

struct Registry {
    std::map<std::string, Logger, std::less<>> loggers;
    LogLevel globalLevel = LogLevel::Debug;

    Registry() {
        const auto config = engine::Assets::Find<LoggerConfig>("Config/LoggerConfig");
        if (!config) return;
        // The name is given twice, as the map key and as the logger's own name.
        for (const auto& [name, level] : config->Loggers) loggers.try_emplace(name, name, level);
    }

    static Registry& Get() { return engine::PerRun<Registry>::Get(); }
};

}  // namespace

Logger& LogManager::GetLogger(std::string_view name, Logger::LevelFunc levelFunc) {
    const std::string key(name);
    // An existing logger is returned unchanged. Map nodes do not move, so references handed out
    // earlier survive later insertions.
    return Registry::Get().loggers.try_emplace(key, key, std::move(levelFunc)).first->second;
}

void LogManager::CreateLogger(std::string_view name, LogLevel level) {
    GetLogger(name, [level] { return level; });
}

LogLevel LogManager::GlobalLevel() {
    return Registry::Get().globalLevel;
}

void LogManager::SetGlobalLevel(LogLevel level) {
    Registry::Get().globalLevel = level;
}

// The result refers to the logger, which must outlive it.
std::optional<LogMethod> LogManager::Gate(ILog& logger, LogLevel level) {
    if (!logger.IsEnabled(level)) return std::nullopt;
    return LogMethod{logger, level};
}

}  // namespace ZandrelGames::Utilities
