/*
 * Turns the JSON text of a remote level list into level names: each entry is read into a Level,
 * the levels are sorted, and the names of the enabled ones are kept.
 */
#include "game/flow/levels/LevelLists.h"

#include "engine/core/Json.h"

namespace Managers {
namespace {

Level ReadLevel(const Value& entry) {
    const ValueMap& members = entry.AsMap();
    Level level;
    // A member that is absent keeps its default, so an entry without "Enabled" is later left out.
    if (const Value* name = members.Find("Name")) level.Name = name->AsString();
    if (const Value* enabled = members.Find("Enabled")) level.Enabled = enabled->AsBool();
    if (const Value* order = members.Find("Order")) level.Order = order->AsInt();
    return level;
}

std::vector<std::string> EnabledNames(const ValueList& entries) {
    std::vector<Level> levels;
    std::ranges::transform(entries, std::back_inserter(levels), ReadLevel);
    // Stable, so entries of equal order stay as they were in the text: A, B and C with orders 2, 1
    // and 1 come out as B, C, A.
    std::ranges::stable_sort(levels, {}, &Level::Order);
    std::vector<std::string> names;
    for (const Level& level : levels) {
        if (level.Enabled) names.push_back(level.Name);
    }
    return names;
}

}  // namespace

std::vector<std::string> ParseLevelList(std::string_view json, std::string_view member) {
    if (json.empty()) return {};
    try {
        // A ValueError from a single entry gives up the whole list, not just that entry.
        return EnabledNames(engine::ParseJson(json)[member].AsList());
    } catch (const engine::ValueError& error) {
        engine::Log::Warning(Format("The remote {0} is invalid: {1}", member, error));
        return {};
    }
}

}  // namespace Managers
