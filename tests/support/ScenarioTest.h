#pragma once

#include "tests/support/EngineTest.h"
#include "tools/drive/Driver.h"

namespace tests {

/// The whole game under the driver, on a fresh install. Set `m_options`, then `Launch`. The test fails if the error
/// boundary catches anything.
class ScenarioTest : public testing::Test {
protected:
    ScenarioTest();

    void TearDown() override { Quit(); }

    /// As the option --set: "StandIns.adsFill=false".
    void Set(std::string_view assignment);
    /// Adds a file that hides the packaged one of that name.
    void WriteAsset(const std::string& fileName, std::string_view text);
    /// Quits first if it is running; the saves stay, and the wall clock goes on. Unless a sample scene is set, it
    /// returns once the game scene has come in after the splash.
    void Launch();
    /// The same, but it returns at once, with the splash up.
    void LaunchToSplash();
    void Quit();

    /// Runs a command and returns its reply. A refusal ends the test.
    engine::Value Do(std::string_view command);
    engine::Value State(std::string_view field) { return Do("state")[field]; }
    /// The texts of a list in `state`, or the names of its buttons.
    std::vector<std::string> Listed(std::string_view field);

    TemporaryFolder m_folder;
    app::LaunchOptions m_options = drive::Driver::DefaultOptions();
    std::optional<drive::Driver> m_driver;
    std::vector<std::string> m_loggedErrors;
    /// Every line of the log, whatever its severity.
    std::vector<std::string> m_logged;
};

}  // namespace tests
