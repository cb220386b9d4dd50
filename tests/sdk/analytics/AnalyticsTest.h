#pragma once

#include "sdk/analytics/AnalyticsHooks.h"
#include "tests/support/ConsentTest.h"

namespace tests {

/// The analytics modules as the application loads them: services registered and bridges started.
class AnalyticsTest : public ConsentTest {
protected:
    void OnLaunch() override {
        ConsentTest::OnLaunch();
        m_calls.clear();
        ZandrelGames::InjectAnalyticsBeforeFirstScene();
        ZandrelGames::InjectAnalyticsAfterFirstScene();
    }

    /// Launches again with the stand-ins set up so.
    void RelaunchWith(std::string_view standIns) {
        WriteAsset("Config/StandIns.json", standIns);
        Relaunch();
    }

    /// None when there was no such call.
    Value LastCall(std::string_view vendor, std::string_view call) const {
        const std::vector<Value> calls = CallsTo(vendor, call);
        return calls.empty() ? Value() : calls.back();
    }
};

}  // namespace tests
