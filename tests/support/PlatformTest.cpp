/*
 * Prepares each launch of the engine for the platform layer and gathers the calls that leave it,
 * for tests to look up by vendor and name.
 */
#include "tests/support/PlatformTest.h"

#include "platform/Platform.h"
#include "platform/device/DataFolder.h"
#include "platform/device/OutgoingCalls.h"

namespace tests {

void PlatformTest::OnLaunch() {
    engine::PerRun<platform::DataFolder>::Emplace(DataPath());
    // Nothing here empties `m_calls`, so after a relaunch it still holds the calls made before.
    platform::OutgoingCalls::Recorded().Add([this](const engine::Value& call) { m_calls.push_back(call); });
    platform::RegisterPlatformComponents(engine::ComponentRegistry::Instance());
    platform::InstallStandIns();
}

std::vector<engine::Value> PlatformTest::CallsTo(std::string_view vendor, std::string_view call) const {
    std::vector<engine::Value> found;
    std::ranges::copy_if(m_calls, std::back_inserter(found), [&](const engine::Value& each) {
        return each["to"].AsString() == vendor && (call.empty() || each["call"].AsString() == call);
    });
    return found;
}

}  // namespace tests
