/*
 * Adds the SDK's components and three of its managers to the platform's set-up. The helpers start
 * a service or switch the network, then run the engine until the effect shows or the time is up.
 */
#include "tests/support/SdkTest.h"

#include "sdk/Sdk.h"
#include "sdk/foundation/framework/managers/GlobalEventsManager.h"
#include "sdk/foundation/framework/managers/InternetConnectionManager.h"
#include "sdk/foundation/framework/managers/PauseStateManager.h"

namespace ZandrelGames::Nubrel {

// GoogleTest finds `PrintTo` through the namespace of its argument, so these two must stay in the
// namespace of their enums.
void PrintTo(InitializationResult result, std::ostream* out) {
    *out << engine::EnumName(result);
}

void PrintTo(FailureReason reason, std::ostream* out) {
    *out << engine::EnumName(reason);
}

}  // namespace ZandrelGames::Nubrel

namespace tests {

using namespace ZandrelGames::Nubrel;

void SdkTest::OnLaunch() {
    PlatformTest::OnLaunch();
    ZandrelGames::RegisterSdkComponents(engine::ComponentRegistry::Instance());
    GlobalEventsManager::Inject();
    InternetConnectionManager::Inject();
    PauseStateManager::Inject();
}

std::optional<InitializationResult> SdkTest::Start(IService& started, float seconds) {
    // Shared with the callback, which may still be called after `Start` has given up; a reference
    // to a local variable would dangle by then.
    const auto result = std::make_shared<std::optional<InitializationResult>>();
    started.Initialize();
    started.WhenReady([result](InitializationResult reported) { *result = reported; });
    return RunUntil([result] { return result->has_value(); }, seconds) ? *result : std::nullopt;
}

void SdkTest::SetOnline(bool online) {
    using enum platform::NetworkReachability;
    platform::Reachability::Set(online ? ReachableViaLocalAreaNetwork : NotReachable);
    // Setting the reachability is not enough, as the manager may follow only some frames later. A
    // test that went on at once could still meet the old answer.
    ASSERT_TRUE(RunUntil([online] { return InternetConnectionManager::IsReachable() == online; }));
}

void SdkTest::LogEverything() {
    // The empty object takes the place of the whole packaged file, so none of its settings apply.
    WriteAsset("Config/LoggerConfig.json", "{}");
}

}  // namespace tests
