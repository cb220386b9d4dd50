/*
 * Turns a std::exception thrown by a step into one log line and a false result; anything thrown
 * that does not derive from it still reaches the caller.
 */
#include "game/enemies/CaughtStep.h"

namespace game {

bool RunCaught(std::string_view tag, const Action& step) {
    try {
        step();
        return true;
    } catch (const std::exception& error) {
        engine::Log::Info(std::string(error.what()) + std::string(tag));
        return false;
    }
}

bool RunReported(std::string_view format, const Action& step) {
    try {
        step();
        return true;
    } catch (const std::exception& error) {
        engine::Log::Error(Format(format, error.what()));
        return false;
    }
}

}  // namespace game
