#pragma once

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Template.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/scene/Application.h"
#include "engine/scene/Component.h"
#include "tests/support/TemporaryFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {
void PrintTo(const Value& value, std::ostream* out);
}

namespace glm {
/// So that a failed comparison of points shows them.
void PrintTo(const engine::Vec3& point, std::ostream* out);
}  // namespace glm

namespace tests {

/// The folder tests/data.
std::filesystem::path TestData();

MATCHER_P2(IsNear, expected, tolerance, "") {
    return glm::distance(arg, expected) <= tolerance;
}

/// A running engine on a virtual clock, with the packaged assets and an empty scene. The test fails if the error
/// boundary catches anything that it did not take with `TakeErrors`.
class EngineTest : public testing::Test {
protected:
    EngineTest();

    void SetUp() override { Launch(); }
    void TearDown() override { Quit(); }

    /// What a layer above the engine adds to each launch.
    virtual void OnLaunch() {}

    void Launch();
    void Quit();
    /// Quits and launches again, on the same files and with the wall clock where it was.
    void Relaunch();

    void RunFrames(int count);
    /// Runs that much real time.
    void RunFor(float seconds);
    /// Runs until `condition` holds and returns true, or gives up after that much real time.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, float seconds = 30);

    /// Adds a file that hides the packaged one of that name: "Templates/Crate.json".
    void WriteAsset(const std::string& fileName, std::string_view text);
    /// Lays `json` over the asset at `path` from the next launch on.
    void Override(const std::string& path, std::string_view json);
    /// Instantiates a template written in place.
    static engine::SceneObject& Build(std::string_view json);

    /// How many errors the boundary caught since last asked.
    int TakeErrors();
    /// How many log entries hold `text`.
    int CountLogged(std::string_view text) const;

    struct LogEntry {
        engine::LogSeverity severity;
        std::string text;
    };

    TemporaryFolder m_folder;
    engine::LaunchSettings m_settings;
    std::vector<LogEntry> m_log;

private:
    std::optional<engine::Application> m_application;
    int m_takenErrors = 0;
};

}  // namespace tests
