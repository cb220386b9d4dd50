/*
 * Looks up a line's first word among the registered commands, runs the command on the remainder
 * and turns a standard exception into a failed reply. The game moves on through RunFrame, which
 * steps the frame loop once, measures it and then tells the listeners. Waiting, the pointer and
 * the back key are all built on that one method.
 */
#include "tools/drive/Driver.h"

#include "engine/core/Clock.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/scene/FrameLoop.h"
#include "tools/drive/Commands.h"

#include <chrono>
#include <ctime>

namespace drive {

using engine::InputFeed;
using engine::Key;
using engine::ValueMap;
using engine::Vec2;

app::LaunchOptions Driver::DefaultOptions() {
    app::LaunchOptions options;
    options.settings.virtualClockStart = engine::DateTime(2026, 1, 15, 12);
    options.debugConsole = true;
    return options;
}

// The commands are added before the game starts, so that they can watch all of it.
Driver::Driver(const app::LaunchOptions& options, const engine::Action& prepare)
    : m_run(options, [&] {
          // m_run is the last member, so the command map and the events already exist when this
          // callback fills them.
          AddAllCommands(*this);
          if (prepare) prepare();
      }) {}

engine::Value Driver::Execute(std::string_view line) {
    try {
        Arguments arguments(line);
        const std::string name = arguments.Word("a command");
        const auto command = m_commands.find(name);
        if (command == m_commands.end()) throw CommandError("unknown command: " + name);
        return engine::Merged(ValueMap{{"ok", true}}, command->second(arguments));
    } catch (const std::exception& error) {
        return ValueMap{{"ok", false}, {"error", error.what()}};
    }
}

void Driver::AddCommand(std::string name, Command command) {
    // Replaces an earlier command of the same name.
    m_commands[std::move(name)] = std::move(command);
}

void Driver::AddAction(std::string name, std::function<void(Arguments&)> action) {
    AddCommand(std::move(name), [action = std::move(action)](Arguments& arguments) {
        action(arguments);
        return ValueMap();
    });
}

namespace {

double ThreadProcessorMilliseconds() {
    timespec now{};
    // This clock counts only the processor time of the calling thread, so time spent waiting is
    // left out.
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

}  // namespace

void Driver::RunFrame() {
    const auto start = std::chrono::steady_clock::now();
    const double processorStart = ThreadProcessorMilliseconds();
    engine::FrameLoop::RunFrame();
    // Stored before the event is raised, so that listeners can read the figure of this very frame
    // and their own work is not part of it.
    m_frameProcessorMilliseconds = ThreadProcessorMilliseconds() - processorStart;
    m_frameRan.Raise(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
}

void Driver::RunFor(float seconds) {
    // The condition never holds, so only the frame count or a request to quit ends the run.
    RunUntil([] { return false; }, seconds);
}

bool Driver::RunUntil(const std::function<bool()>& condition, float seconds) {
    // Absorbs the error of the division: a quotient of 60.0001 runs 60 frames and not a 61st,
    // while 60.5 still runs 61.
    constexpr double kRounding = 1e-3;
    // The condition is tested before the count. One that holds already costs no frame, and one
    // that comes to hold in the last frame still succeeds.
    for (double frames = seconds / engine::Clock::kVirtualFrameSeconds; !condition(); --frames) {
        if (frames <= kRounding || engine::Application::IsQuitRequested()) return false;
        RunFrame();
    }
    return true;
}

void Driver::PointerDown(Vec2 position) {
    // The pointer moves before the key goes down, so that the press happens at the new position
    // within the same frame.
    InputFeed::MovePointer(position);
    InputFeed::SetKey(Key::Pointer, true);
    RunFrame();
}

void Driver::PointerMove(Vec2 position) {
    InputFeed::MovePointer(position);
    RunFrame();
}

void Driver::PointerUp() {
    InputFeed::SetKey(Key::Pointer, false);
    RunFrame();
}

void Driver::PressBack() {
    // Press and release get a frame each; with both in one frame the game could miss the key.
    for (const bool down : {true, false}) {
        InputFeed::SetKey(Key::Back, down);
        RunFrame();
    }
}

Vec2 Driver::FlipY(Vec2 position) {
    // Its own inverse: on a screen 1000 high, 100 becomes 900 and 900 becomes 100 again.
    return {position.x, engine::Screen::Size().y - position.y};
}

}  // namespace drive
