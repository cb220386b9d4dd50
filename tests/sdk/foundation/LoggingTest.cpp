#include "platform/device/DeviceInfo.h"
#include "sdk/foundation/logging/Extensions.h"
#include "tests/support/SdkTest.h"

namespace {

using namespace ZandrelGames::Utilities;
using engine::LogSeverity;

struct Plain {};

class LoggingTest : public tests::SdkTest {
protected:
    void SetUp() override {
        WriteAsset("Config/LoggerConfig.json", R"({"Loggers": {"Quiet": "Error", "Mute": "Off"}})");
        SdkTest::SetUp();
        m_log.clear();
    }

    static std::string Tail() { return "\n[" + platform::ApplicationInfo::Current().identifier + "]"; }
};

TEST_F(LoggingTest, ALevelMustPassBothTheFloorAndTheLoggersOwn) {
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
        EXPECT_EQ(std::ssize(m_log), static_cast<int>(LogLevel::Off) - static_cast<int>(lowestWritten)) << logger;
    }
}

TEST_F(LoggingTest, EntriesCarryTheNameTheMarkAndTheApplication) {
    ILog& log = LogManager::GetLogger("Any");
    log.Debug("plain");
    log.WarnFormat("{0} of {1}", 1, LogLevel::Info);
    log.Fatal("the end", std::runtime_error("the cause"));

    ASSERT_EQ(m_log.size(), 4u);
    EXPECT_THAT(m_log[0], testing::FieldsAre(LogSeverity::Info, "Any: plain" + Tail()));
    EXPECT_THAT(m_log[1], testing::FieldsAre(LogSeverity::Warning, "Any: 1 of Info" + Tail() + " "));
    EXPECT_THAT(m_log[2], testing::FieldsAre(LogSeverity::Error, "Any: [!] the end" + Tail()));
    EXPECT_THAT(m_log[3], testing::FieldsAre(LogSeverity::Error, "the cause"));
}

TEST_F(LoggingTest, AGateOpensOnlyForAnEnabledLevel) {
    ILog& log = LogManager::GetLogger("Quiet");
    EXPECT_FALSE(LogManager::Warn(log));
    LogManager::Error(log).value().CallFormat("{0} left", 3);
    EXPECT_EQ(CountLogged("Quiet: 3 left"), 1);
}

TEST_F(LoggingTest, ThingsWithoutALoggerSpeakUnderTheirOwnName) {
    Extensions::Warn(Plain(), "by type");
    Extensions::InfoFormat(SceneObject::Create("Crate"), "by {0}", "object");
    Extensions::Warn(SceneObject::Create("Quiet"), "below its level");
    ASSERT_EQ(m_log.size(), 2u);
    EXPECT_THAT(m_log[0].text, testing::StartsWith("Plain: by type"));
    EXPECT_THAT(m_log[1].text, testing::MatchesRegex("Crate .*: by object.*"));
}

}  // namespace
