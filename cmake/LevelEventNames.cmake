# cmake -D INPUT=levels.json -D OUTPUT=EventNames.h -P LevelEventNames.cmake: writes one constant for each event type
# of each level that the input lists, "level12_start" as Level12Start, and the list of them all.

file(READ ${INPUT} json)
string(JSON type_count LENGTH "${json}" types)
string(JSON range_count LENGTH "${json}" levels)
math(EXPR last_type "${type_count} - 1")
math(EXPR last_range "${range_count} - 1")

set(constants "")
set(names "")
set(count 0)
foreach(range RANGE ${last_range})
    string(JSON from GET "${json}" levels ${range} from)
    string(JSON to GET "${json}" levels ${range} to)
    string(JSON step GET "${json}" levels ${range} step)
    foreach(level RANGE ${from} ${to} ${step})
        foreach(type_index RANGE ${last_type})
            string(JSON type GET "${json}" types ${type_index})
            string(SUBSTRING ${type} 0 1 initial)
            string(TOUPPER ${initial} initial)
            string(SUBSTRING ${type} 1 -1 rest)
            set(constant "Level${level}${initial}${rest}")
            string(APPEND constants "    static constexpr std::string_view ${constant} = \"level${level}_${type}\";\n")
            string(APPEND names "        ${constant},\n")
            math(EXPR count "${count} + 1")
        endforeach()
    endforeach()
endforeach()

file(CONFIGURE OUTPUT ${OUTPUT} @ONLY CONTENT [[// Written by the build from sdk/analytics/LevelEventNames.json: edit that file, not this one.
#pragma once

#include <array>
#include <string_view>

namespace ZandrelGames::MiraboModule::Generated {

/// The names of the level events that the attribution configuration may give tokens to.
struct EventNames {
@constants@
    static constexpr std::array<std::string_view, @count@> All{
@names@    };
};

}  // namespace ZandrelGames::MiraboModule::Generated
]])
