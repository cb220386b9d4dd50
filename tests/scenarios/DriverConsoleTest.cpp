/*
 * Puts three debug rows over two local variables, works them by console commands and reads the
 * outcome from the locals and the listed rows.
 */
#include "engine/console/DebugConsole.h"
#include "tests/support/ScenarioTest.h"

namespace {

using engine::DebugConsole;
using engine::DebugRow;
using DriverConsoleTest = tests::ScenarioTest;

TEST_F(DriverConsoleTest, ListsRowsAndPressesButtonsAndSwitches) {
    m_options.scene = "Gallery";
    Launch();
    int presses = 0;
    bool flag = false;
    DebugConsole::Add(DebugRow::Button("AAA", "Press", [&] { ++presses; }));
    DebugConsole::Add(DebugRow::View<int>("AAA", "Presses", [&] { return presses; }));
    // The second lambda is the setter that lets a command flip the flag; "Presses" has only a
    // getter.
    DebugConsole::Add(DebugRow::View<bool>(
        "AAA", "Flag", [&] { return flag; }, [&](bool to) { flag = to; }));

    Do("console AAA/Press");
    Do("console AAA/Flag");
    EXPECT_TRUE(flag);
    // Index 1 is the second row added, and its value is 1 after the single press above.
    EXPECT_EQ(Do("console")["rows"].AsList().at(1),
              engine::ParseJson(R"({"category": "AAA", "name": "Presses", "kind": "value", "value": 1})"));
    for (const char* command : {"console AAA/Presses", "console AAA/Missing"}) {
        EXPECT_FALSE(m_driver->Execute(command)["ok"].AsBool()) << command;
    }

    // An open console leaves no button to list.
    Do("console on");
    EXPECT_THAT(Listed("buttons"), testing::IsEmpty());
    Do("console off");
    EXPECT_THAT(Listed("buttons"), testing::Not(testing::IsEmpty()));
}

}  // namespace
