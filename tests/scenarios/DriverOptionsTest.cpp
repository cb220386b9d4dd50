/*
 * Parses argument lists over the driver's default options and compares the clock start that comes
 * out.
 */
#include "app/CommandLine.h"
#include "tools/drive/Driver.h"

namespace {

app::LaunchOptions Parsed(std::vector<const char*> arguments) {
    // The program's name takes the place of argv[0], so the caller lists only real options.
    arguments.insert(arguments.begin(), "backblast-drive");
    app::LaunchOptions options = drive::Driver::DefaultOptions();
    app::ParseCommandLine(static_cast<int>(arguments.size()), arguments.data(), "", options, app::OptionSet::Driver);
    return options;
}

TEST(DriverOptionsTest, TheClockIsVirtualUnlessTheMachinesIsAskedFor) {
    EXPECT_EQ(Parsed({}).settings.virtualClockStart, drive::Driver::DefaultOptions().settings.virtualClockStart);
    EXPECT_EQ(Parsed({"--now", "2027-03-04T05:06:07"}).settings.virtualClockStart,
              engine::DateTime(2027, 3, 4, 5, 6, 7));
    // An empty start stands for the machine's own clock, which is why `--now` cannot join it.
    EXPECT_FALSE(Parsed({"--real-clock"}).settings.virtualClockStart.has_value());
    EXPECT_THROW(Parsed({"--real-clock", "--now", "2027-03-04T05:06:07"}), std::exception);
}

}  // namespace
