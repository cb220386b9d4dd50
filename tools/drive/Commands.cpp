/*
 * Registers the commands of each topic; where two share a name, the one added later stays.
 */
#include "tools/drive/Commands.h"

namespace drive {

void AddAllCommands(Driver& driver) {
    AddPlayerCommands(driver);
    AddDeviceCommands(driver);
    AddConsoleCommand(driver);
    AddStateCommands(driver);
    AddUiCommands(driver);
    AddDrawCommands(driver);
    AddBotCommands(driver);
    AddStatsCommand(driver);
}

}  // namespace drive
