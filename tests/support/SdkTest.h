#pragma once

#include "sdk/foundation/Foundation.h"
#include "tests/support/PlatformTest.h"

#include <optional>

namespace ZandrelGames::Nubrel {
void PrintTo(InitializationResult result, std::ostream* out);
void PrintTo(FailureReason reason, std::ostream* out);
}  // namespace ZandrelGames::Nubrel

namespace tests {

/// A `PlatformTest` with the SDK's components and its managers of saving, reachability and pause. No module has been
/// loaded or started: a test runs the hooks of those it needs.
class SdkTest : public PlatformTest {
protected:
    void OnLaunch() override;

    /// Starts a module, service or bridge and runs until its first result; none after that much real time.
    std::optional<ZandrelGames::InitializationResult> Start(ZandrelGames::IService& started, float seconds = 30);
    /// Switches the device's network, and runs until the SDK has noticed.
    void SetOnline(bool online);
    /// Lets every logger write from `Debug` up, from the next launch on.
    void LogEverything();
};

}  // namespace tests
