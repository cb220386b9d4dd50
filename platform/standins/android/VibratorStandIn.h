#pragma once

namespace platform {

/// Records as "vibrator". It has what "Config/Device" says, and refuses an effect that is newer than the API level.
void InstallVibratorStandIn();

}  // namespace platform
