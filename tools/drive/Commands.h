// The driver's commands, one file a topic; docs/driver.md describes them.
#pragma once

#include "tools/drive/Driver.h"

namespace drive {

void AddAllCommands(Driver& driver);

/// wait, down, move, up, back, quit
void AddPlayerCommands(Driver& driver);
/// background, foreground, network, clock, calls, pref
void AddDeviceCommands(Driver& driver);
/// state, until
void AddStateCommands(Driver& driver);
/// tap
void AddUiCommands(Driver& driver);
/// screenshot, render
void AddDrawCommands(Driver& driver);
/// console
void AddConsoleCommand(Driver& driver);
/// advance, autoplay, aim, weapon, monkey
void AddBotCommands(Driver& driver);
/// stats
void AddStatsCommand(Driver& driver);

}  // namespace drive
