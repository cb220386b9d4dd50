/*
 * Maps the commands for waiting, the pointer, the back key and quitting to the driver. Points
 * arrive in a screenshot's pixels and are flipped to the engine's on the way.
 */
#include "tools/drive/Commands.h"

namespace drive {
namespace {

engine::Vec2 ReadPoint(Arguments& arguments) {
    // Arguments are consumed as they are read, so X must be taken before Y.
    const float x = arguments.Number("X");
    return Driver::FlipY({x, arguments.Number("Y")});
}

}  // namespace

void AddPlayerCommands(Driver& driver) {
    driver.AddAction("wait", [&](Arguments& arguments) { driver.RunFor(arguments.Number("SECONDS")); });
    driver.AddAction("down", [&](Arguments& arguments) { driver.PointerDown(ReadPoint(arguments)); });
    driver.AddAction("move", [&](Arguments& arguments) { driver.PointerMove(ReadPoint(arguments)); });
    driver.AddAction("up", [&](Arguments&) { driver.PointerUp(); });
    driver.AddAction("back", [&](Arguments&) { driver.PressBack(); });
    driver.AddAction("quit", [](Arguments&) { engine::Application::Quit(); });
}

}  // namespace drive
