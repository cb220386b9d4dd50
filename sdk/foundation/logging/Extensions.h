// Logging for classes without a logger of their own: `Extensions::Warn(*this, "No ground below")`.
#pragma once

#include "engine/assets/Assets.h"
#include "engine/scene/Component.h"
#include "sdk/foundation/logging/LogManager.h"

namespace ZandrelGames::Utilities::Extensions {

/// Who speaks. A scene object, component or asset logs under its object's name, anything else under its class's.
struct LogSource {
    // Borrowed, so a source must not outlive its logger.
    ILog& log;
    // Stays null for plain loggers, assets and ordinary classes; the writers then log without a
    // context.
    const engine::Entity* context = nullptr;

    LogSource(ILog& logger) : log(logger) {}
    LogSource(const engine::SceneObject& object) : log(LogManager::GetLogger(object.Name())), context(&object) {}
    // Takes the logger from the owning object, then narrows the context to the component itself.
    LogSource(const engine::Component& component) : LogSource(component.Object()) { context = &component; }
    LogSource(const engine::DataAsset& asset) : log(LogManager::GetLogger(asset.AssetName())) {}

    // Without these constraints the template would be an exact match for a derived component or
    // asset, beat the base-class constructors above, and log under the class name with no context.
    template <class T>
        requires(!std::derived_from<T, engine::Entity> && !std::derived_from<T, engine::DataAsset> &&
                 !std::derived_from<T, ILog>)
    LogSource(const T&) : log(LogManager::GetLogger(engine::TypeName<T>())) {}
};

struct MessageWriter {
    LogLevel level;

    void operator()(LogSource source, std::string_view message) const {
        // The source's own context is used when the caller names none. With an explicit one, the
        // source still picks the logger, but the message points at the other entity.
        if (source.context) return (*this)(source, *source.context, message);
        LogMethod{source.log, level}.Call(message);
    }
    void operator()(LogSource source, const engine::Entity& context, std::string_view message) const {
        LogMethod{source.log, level}.Call(context, message);
    }
};

// Kept apart from MessageWriter so that a plain message containing braces is not read as a format.
struct FormatWriter {
    LogLevel level;

    template <class... Args>
    void operator()(LogSource source, std::string_view format, const Args&... args) const {
        if (source.context) return (*this)(source, *source.context, format, args...);
        LogMethod{source.log, level}.CallFormat(format, args...);
    }
    template <class... Args>
    void operator()(LogSource source, const engine::Entity& context, std::string_view format,
                    const Args&... args) const {
        LogMethod{source.log, level}.CallFormat(context, format, args...);
    }
};

// Function objects rather than functions, so one call operator serves each level and the first
// argument converts to a LogSource implicitly.
inline constexpr MessageWriter Debug{LogLevel::Debug};
inline constexpr MessageWriter Info{LogLevel::Info};
inline constexpr MessageWriter Warn{LogLevel::Warn};
inline constexpr MessageWriter Error{LogLevel::Error};
inline constexpr MessageWriter Fatal{LogLevel::Fatal};

inline constexpr FormatWriter DebugFormat{LogLevel::Debug};
inline constexpr FormatWriter InfoFormat{LogLevel::Info};
inline constexpr FormatWriter WarnFormat{LogLevel::Warn};
inline constexpr FormatWriter ErrorFormat{LogLevel::Error};
inline constexpr FormatWriter FatalFormat{LogLevel::Fatal};

/// Reports a caught exception as fatal, under the logger "Exception".
inline void Log(const std::exception& error, std::string_view message) {
    LogManager::GetLogger("Exception").Fatal(message, error);
}

// Writes under the source's logger instead of "Exception". It calls Write directly, so the context
// reaches any ILog, not just a Logger.
inline void Log(const std::exception& error, std::string_view message, LogSource context) {
    context.log.Write(LogLevel::Fatal, message, {.exception = &error, .context = context.context});
}

}  // namespace ZandrelGames::Utilities::Extensions
