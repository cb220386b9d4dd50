/*
 * Launches the game under a driver and turns the replies to its commands into values that a test
 * can check. What is set in `m_options` counts from the next launch, which first quits a driver
 * that is still running. The data folder stays the same between launches, so saves carry over.
 */
#include "tests/support/ScenarioTest.h"

#include "app/CommandLine.h"
#include "engine/core/Files.h"

namespace tests {

ScenarioTest::ScenarioTest() {
    m_options.dataFolder = m_folder.Path() / "data";
    auto& roots = m_options.settings.assets.roots;
    // Both go ahead of the default roots, the test's own folder first, so a file from `WriteAsset`
    // also hides one of the same name in tests/data.
    roots.insert(roots.begin(), {m_folder.Path() / "assets", TestData() / "assets"});
}

void ScenarioTest::Set(std::string_view assignment) {
    m_options.settings.assets.overrides.push_back(app::ParseOverride(assignment));
}

void ScenarioTest::WriteAsset(const std::string& fileName, std::string_view text) {
    ASSERT_TRUE(engine::ReplaceFile(m_folder.Path() / "assets" / fileName, text));
}

void ScenarioTest::Launch() {
    LaunchToSplash();
    if (m_options.scene.empty()) Do("until scene=MainGame 30");
}

void ScenarioTest::LaunchToSplash() {
    Quit();
    m_driver.emplace(m_options, [this] {
        engine::Log::SetPrintedSeverity(engine::LogSeverity::Error);
        engine::Log::Written().Add([this](engine::LogSeverity severity, std::string_view text) {
            if (severity == engine::LogSeverity::Error) m_loggedErrors.emplace_back(text);
            m_logged.emplace_back(text);
        });
        engine::Application::Stopped().Add([] { EXPECT_EQ(engine::ErrorBoundary::Count(), 0); });
    });
    // Preferences serve one launch. Left in place, they would be handed to the next launch again,
    // on top of what the game has saved since.
    m_options.preferences = {};
}

void ScenarioTest::Quit() {
    // Read while the driver still exists, so that the next launch starts its clock at the time
    // this one had reached.
    if (m_driver) m_options.settings.virtualClockStart = engine::DateTime::Now();
    m_driver.reset();
}

engine::Value ScenarioTest::Do(std::string_view command) {
    const engine::Value reply = m_driver.value().Execute(command);
    if (reply["ok"].AsBool()) return reply;
    // Thrown because the ASSERT macros work only in functions that return nothing. The state goes
    // into the message to show what the game was doing.
    throw std::runtime_error(engine::Format("\"{0}\": {1}\n{2}", command, reply["error"], m_driver->Execute("state")));
}

std::vector<std::string> ScenarioTest::Listed(std::string_view field) {
    const engine::Value list = State(field);
    std::vector<std::string> texts;
    for (const engine::Value& each : list.AsList()) texts.push_back((each.IsMap() ? each["name"] : each).ToString());
    return texts;
}

}  // namespace tests
