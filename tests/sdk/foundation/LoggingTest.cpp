/*
 * Follows a log entry from the level check through formatting to the engine's log, which the
 * fixture captures in m_log. An entry must pass the global floor and its logger's own level, and
 * then gains a name, a mark or a context, and the application's identifier. A second kind of ILog
 * shows which calls work on the bare interface and which need a real logger.
 */
#include "platform/device/DeviceInfo.h"
#include "sdk/foundation/logging/Extensions.h"
#include "tests/support/SdkTest.h"

namespace {

using namespace ZandrelGames::Utilities;
using engine::LogSeverity;

// Has no name or logger of its own, so its entries can only be labelled with the type name.
struct Plain {};

class LoggingTest : public tests::SdkTest {
protected:
    // The asset is written before the base set-up so that the levels are there when logging is
    // configured. Clearing afterwards drops start-up entries, since tests read m_log by index and
    // size.
    void SetUp() override {
        WriteAsset("Config/LoggerConfig.json", R"({"Loggers": {"Quiet": "Error", "Mute": "Off"}})");
        SdkTest::SetUp();
        m_log.clear();
    }

    // The ending of a written entry; a warning carries one more space after it.
    static std::string Tail() { return "\n[" + platform::ApplicationInfo::Current().identifier + "]"; }
};

TEST_F(LoggingTest, ALevelMustPassBothTheFloorAndTheLoggersOwn) {
    // The stricter of the two levels wins: a Debug floor with "Quiet" at Error writes from Error
    // up. Names are case-sensitive, so "quiet" has no level of its own and follows the floor.
    const struct {
        LogLevel floor;
        const char* logger;
        LogLevel lowestWritten;
    } cases[] = {
        {LogLevel::Debug, "Any", LogLevel::Debug},   {LogLevel::Warn, "Any", LogLevel::Warn},
        {LogLevel::Debug, "Quiet", LogLevel::Error}, {LogLevel::Debug, "quiet", LogLevel::Debug},
        {LogLevel::Fatal, "Quiet", LogLevel::Fatal}, {LogLevel::Off, "Quiet", LogLevel::Off},
        {LogLevel::Debug, "Mute", LogLevel::Off},
    };
    for (const auto& [floor, logger, lowestWritten] : cases) {
        LogManager::SetGlobalLevel(floor);
        m_log.clear();
        for (const LogLevel level : engine::EnumValues<LogLevel>()) LogManager::GetLogger(logger).Write(level, "text");
        // Counts the levels from lowestWritten up to, but not including, Off. It is 0 when
        // lowestWritten is Off, so writing at Off itself produces nothing.
        EXPECT_EQ(std::ssize(m_log), static_cast<int>(LogLevel::Off) - static_cast<int>(lowestWritten)) << logger;
    }
}

TEST_F(LoggingTest, EntriesCarryTheNameTheMarkAndTheApplication) {
    ILog& log = LogManager::GetLogger("Any");
    log.Debug("plain");
    log.WarnFormat("{0} of {1}", 1, LogLevel::Info);
    log.Fatal("the end", std::runtime_error("the cause"));

    // Three calls make four entries, because the exception passed to Fatal is logged separately,
    // without name or ending.
    ASSERT_EQ(m_log.size(), 4u);
    EXPECT_THAT(m_log[0], testing::FieldsAre(LogSeverity::Info, "Any: plain" + Tail()));
    EXPECT_THAT(m_log[1], testing::FieldsAre(LogSeverity::Warning, "Any: 1 of Info" + Tail() + " "));
    EXPECT_THAT(m_log[2], testing::FieldsAre(LogSeverity::Error, "Any: [!] the end" + Tail()));
    EXPECT_THAT(m_log[3], testing::FieldsAre(LogSeverity::Error, "the cause"));
}

TEST_F(LoggingTest, AGateOpensOnlyForAnEnabledLevel) {
    ILog& log = LogManager::GetLogger("Quiet");
    // Yields nothing below the logger's level, so a caller can skip the work of building the
    // message.
    EXPECT_FALSE(LogManager::Warn(log));
    LogManager::Error(log).value().CallFormat("{0} left", 3);
    EXPECT_EQ(CountLogged("Quiet: 3 left"), 1);
}

/// An `ILog` of another kind, which keeps what reaches it.
class Recorder final : public ILog {
public:
    LogLevel Level() const override { return LogLevel::Debug; }
    // Lets every gate open, so an empty record cannot be blamed on the level.
    bool IsEnabled(LogLevel) const override { return true; }

    std::vector<std::string> written;

private:
    void Emit(LogLevel, std::string_view message, const LogDetails&) override { written.emplace_back(message); }
};

TEST_F(LoggingTest, AMethodWritesWithAContextOnlyThroughALogger) {
    SceneObject& crate = SceneObject::Create("Crate");
    const std::runtime_error cause("the cause");
    // The three ways of passing a context; each must give the same first entry.
    const std::function<void(const LogMethod&)> forms[] = {
        [&](const LogMethod& method) { method.Call(crate, "with a context"); },
        [&](const LogMethod& method) { method.Call(crate, "with a context", cause); },
        [&](const LogMethod& method) { method.CallFormat(crate, "with {0}", "a context"); },
    };
    for (const auto& form : forms) {
        Recorder other;
        form(LogManager::Info(other).value());
        // With a context, a method writes nothing to a foreign ILog, and it does so without an
        // error.
        EXPECT_THAT(other.written, testing::IsEmpty());

        m_log.clear();
        form(LogManager::Info(LogManager::GetLogger("Any")).value());
        ASSERT_FALSE(m_log.empty());
        // Only the first entry is compared, since the form with a cause may log the exception as
        // well.
        EXPECT_THAT(m_log[0].text, testing::StartsWith("Any (" + crate.Path() + "): with a context"));
    }

    Recorder other;
    // One method can be kept and called repeatedly; without a context it does reach the foreign
    // ILog.
    const LogMethod method = LogManager::Warn(other).value();
    method.Call("plain");
    method.CallFormat("{0}", "formatted");
    EXPECT_THAT(other.written, testing::ElementsAre("plain", "formatted"));
}

TEST_F(LoggingTest, ThingsWithoutALoggerSpeakUnderTheirOwnName) {
    Extensions::Warn(Plain(), "by type");
    Extensions::InfoFormat(SceneObject::Create("Crate"), "by {0}", "object");
    // The object's name selects the logger, so the Error level set for "Quiet" applies and this
    // warning is dropped. Two entries remain.
    Extensions::Warn(SceneObject::Create("Quiet"), "below its level");
    ASSERT_EQ(m_log.size(), 2u);
    EXPECT_THAT(m_log[0].text, testing::StartsWith("Plain: by type"));
    EXPECT_THAT(m_log[1].text, testing::MatchesRegex("Crate .*: by object.*"));
}

}  // namespace
