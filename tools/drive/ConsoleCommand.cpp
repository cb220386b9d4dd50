/*
 * Lists the debug console's rows when `console` comes without an argument. Otherwise it opens or
 * closes the console or works one row, and then runs a frame before it replies.
 */
#include "engine/console/DebugConsole.h"
#include "tools/drive/Commands.h"

namespace drive {
namespace {

using engine::DebugConsole;
using engine::DebugRow;
using engine::Value;
using engine::ValueMap;

ValueMap ListRows() {
    engine::ValueList rows;
    for (const DebugRow& row : DebugConsole::Rows()) {
        // A row without a reader is listed as a button, with an empty value in place of a reading.
        rows.emplace_back(ValueMap{{"category", row.category},
                                   {"name", row.name},
                                   {"kind", row.read ? "value" : "button"},
                                   {"value", row.read ? row.read() : Value()}});
    }
    return {{"rows", std::move(rows)}};
}

void Press(const std::string& path) {
    const std::optional<DebugRow> row = DebugConsole::Find(path);
    if (!row) throw CommandError("no such row: " + path);
    // A press goes before a write. A switch is a row that can be written and now reads as a Bool;
    // it gets the opposite of its reading, so true becomes false.
    if (row->press) {
        row->press();
    } else if (row->write && row->read().Is(Value::Kind::Bool)) {
        row->write(!row->read().AsBool());
    } else {
        throw CommandError("neither a button nor a switch: " + path);
    }
}

}  // namespace

void AddConsoleCommand(Driver& driver) {
    driver.AddCommand("console", [&driver](Arguments& arguments) {
        if (arguments.IsEmpty()) return ListRows();
        // The whole remainder is taken, so a path may hold blanks.
        const std::string what = arguments.Rest("CATEGORY/ROW");
        if (what == "on" || what == "off") {
            DebugConsole::SetOpen(what == "on");
        } else {
            Press(what);
        }
        driver.RunFrame();
        return ValueMap();
    });
}

}  // namespace drive
