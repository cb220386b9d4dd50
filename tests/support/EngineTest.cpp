/*
 * Runs the engine inside a test on a virtual clock and a temporary asset folder. Launch builds an
 * application from m_settings, the Run methods move it on frame by frame, and Quit takes it down.
 * Assets, overrides, the log and the time carry over to the next launch, while the application
 * itself is new.
 */
#include "tests/support/EngineTest.h"

#include "engine/EngineComponents.h"
#include "engine/core/Clock.h"
#include "engine/core/Files.h"
#include "engine/scene/FrameLoop.h"

// GoogleTest finds PrintTo through the namespace of the printed type, so it has to be defined in
// that one.
void engine::PrintTo(const Value& value, std::ostream* out) {
    *out << ToJson(value) << " (" << EnumName(value.GetKind()) << ")";
}

void glm::PrintTo(const engine::Vec3& point, std::ostream* out) {
    *out << "(" << point.x << ", " << point.y << ", " << point.z << ")";
}

namespace tests {

std::filesystem::path TestData() {
    return engine::ProgramFolder().parent_path() / "test-data";
}

EngineTest::EngineTest() {
    m_settings.assets = engine::AssetSettings::Packaged();
    m_settings.assets.roots.insert(m_settings.assets.roots.begin(), m_folder.Path() / "assets");
    m_settings.virtualClockStart = engine::DateTime(2026, 1, 15, 12);
}

void EngineTest::Launch() {
    m_application.emplace(m_settings);
    m_takenErrors = 0;
    engine::Log::SetPrintedSeverity(engine::LogSeverity::Error);
    // Listens before components are registered and OnLaunch runs, so their messages are recorded
    // too.
    engine::Log::Written().Add([this](engine::LogSeverity severity, std::string_view text) {
        m_log.push_back({severity, std::string(text)});
    });
    // Errors that a test expects have to be taken with TakeErrors before the application stops, or
    // they fail the test here.
    engine::Application::Stopped().Add([this] { EXPECT_EQ(TakeErrors(), 0) << "the error boundary caught something"; });
    engine::RegisterEngineComponents(engine::ComponentRegistry::Instance());
    OnLaunch();
}

void EngineTest::Quit() {
    // Read before the application goes, so the next launch continues at this time.
    if (m_application) m_settings.virtualClockStart = engine::DateTime::Now();
    m_application.reset();
}

void EngineTest::Relaunch() {
    Quit();
    Launch();
}

void EngineTest::RunFrames(int count) {
    for (int frame = 0; frame < count; ++frame) engine::FrameLoop::RunFrame();
}

void EngineTest::RunFor(float seconds) {
    // Rounds up to whole frames, but forgives a tiny excess from float division: 60.0004 frames
    // become 60, and 60.5 become 61.
    RunFrames(static_cast<int>(std::ceil(seconds / engine::Clock::kVirtualFrameSeconds - 1e-3)));
}

bool EngineTest::RunUntil(const std::function<bool()>& condition, float seconds) {
    // The condition is checked before the deadline, so it gets one check even with zero seconds.
    for (const float deadline = engine::Time::Real() + seconds; !condition(); RunFrames(1)) {
        if (engine::Time::Real() >= deadline) return false;
    }
    return true;
}

void EngineTest::WriteAsset(const std::string& fileName, std::string_view text) {
    ASSERT_TRUE(engine::ReplaceFile(m_folder.Path() / "assets" / fileName, text));
}

void EngineTest::Override(const std::string& path, std::string_view json) {
    // The text is parsed at once, but the running application is left as it is; Launch passes the
    // override on.
    m_settings.assets.overrides.push_back({path, engine::ParseJson(json)});
}

engine::SceneObject& EngineTest::Build(std::string_view json) {
    return engine::Instantiate(engine::Template::FromDocument(engine::ParseJson(json), engine::LoadContext("test")));
}

int EngineTest::TakeErrors() {
    const int count = engine::ErrorBoundary::Count();
    // Counts since the previous call: with 3 already taken and 5 in all it returns 2 and remembers
    // 5.
    return count - std::exchange(m_takenErrors, count);
}

int EngineTest::CountLogged(std::string_view text) const {
    // An entry counts once, however often it holds the text.
    const auto holdsText = [text](const LogEntry& entry) { return entry.text.find(text) != std::string::npos; };
    return static_cast<int>(std::ranges::count_if(m_log, holdsText));
}

}  // namespace tests
