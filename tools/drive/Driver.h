#pragma once

#include "app/GameRun.h"
#include "engine/core/Math.h"
#include "tools/drive/Arguments.h"

#include <functional>
#include <map>
#include <string>

namespace engine {
struct DrawFigures;
}

namespace drive {

/// The game on a virtual clock, worked by text commands. It acts as a player does, through the pointer and the keys,
/// and only reads the scene.
class Driver {
public:
    /// Returns the members of its reply besides "ok".
    using Command = std::function<engine::ValueMap(Arguments& arguments)>;

    static app::LaunchOptions DefaultOptions();

    explicit Driver(const app::LaunchOptions& options, const engine::Action& prepare = {});

    /// Runs one line and returns its reply; never throws.
    engine::Value Execute(std::string_view line);
    void AddCommand(std::string name, Command command);
    /// Adds a command that has nothing to report.
    void AddAction(std::string name, std::function<void(Arguments& arguments)> action);

    void RunFrame();
    void RunFor(float seconds);
    /// Returns false when `condition` has not come to hold in that time.
    bool RunUntil(const std::function<bool()>& condition, float seconds);
    /// Raised after each frame, with the milliseconds that it took.
    engine::Event<double>& FrameRan() { return m_frameRan; }
    /// The processor time of the last frame on this thread, in milliseconds: what the frame took less what other
    /// programs took of the processor meanwhile.
    double LastFrameProcessorMilliseconds() const { return m_frameProcessorMilliseconds; }
    /// The same for each frame that `render on` draws.
    engine::Event<double, const engine::DrawFigures&>& FrameDrawn() { return m_frameDrawn; }

    // The pointer, in the engine's pixels from the lower left. Each runs one frame.
    void PointerDown(engine::Vec2 position);
    void PointerMove(engine::Vec2 position);
    void PointerUp();
    void PressBack();

    /// Between the engine's pixels and a screenshot's, either way.
    static engine::Vec2 FlipY(engine::Vec2 position);

private:
    std::map<std::string, Command, std::less<>> m_commands;
    engine::Event<double> m_frameRan;
    double m_frameProcessorMilliseconds = 0;
    engine::Event<double, const engine::DrawFigures&> m_frameDrawn;
    app::GameRun m_run;
};

}  // namespace drive
